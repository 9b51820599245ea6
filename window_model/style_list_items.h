// The style list's items as every front end shows them: each style's name and picture. The
// Standard and Old styles keep their drawn pictures; every other style gets a picture made from
// its own rows of a sample word, drawn as a small page card.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalog/styles.h"

namespace inscriber {
inline namespace window_model {

// An image of 0xRRGGBB pixels, rows top first.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The side of every style picture, in pixels at 100 %.
inline constexpr int kStylePictureSize = 128;

// What the picture shows: "Аб" in the style, or the first characters it draws of its name, or the
// first characters it draws at all.
inline constexpr const char32_t* kStylePictureWord = U"Аб";

struct StyleListItem {
  std::string name;         // the style's name in the list, UTF-8
  std::string pictureFile;  // the drawn picture among the windows' pictures, or empty
  PixelImage picture;       // the made picture, when pictureFile is empty
  bool MadePicture() const { return pictureFile.empty(); }
};

// A made picture of the style: a white card with the sample drawn in the middle, ink cells as
// squares (or circles, for a round ink), braille patterns as their dots and box-drawing characters
// as lines; a style whose file turns out unusable when its glyphs are read gets a card with a red
// cross, the mark of a missing style.
PixelImage StylePicture(const inscriber::Style& style);

// Why the style cannot draw: its file turned out unusable when its glyphs were read (the problem
// described); nothing for a style that draws.
std::optional<std::string> StyleProblem(const inscriber::Style& style);

// When the made pictures are drawn: with the items, or later by the front end (StylePicture), so
// that a window can show itself first.
enum class PictureMaking { kNow, kLater };

// What ends the name of a style of the user's that does not keep its shape in some reading font.
inline constexpr const char* kDriftMark = " ≈";

// The style's name in the list: a style file of the user's that does not keep its shape in some
// reading font (judged on the Russian alphabet) is marked with kDriftMark. Reads the style's
// glyphs.
std::string ListedName(const inscriber::Style& style);

// What a made card shows once its style's glyphs are read: the picture, the name as listed (marked
// when the style drifts) and the problem of a style whose file turned out unusable.
struct StyleCard {
  PixelImage picture;
  std::string name;
  std::optional<std::string> problem;
};
StyleCard MakeStyleCard(const inscriber::Style& style);

// The items of a style list, in its order. With kNow every item is complete. With kLater no style
// file's glyphs are read: the made pictures are left empty and the names are the styles' own,
// without the drift mark; the front end takes both from MakeStyleCard when a card comes into sight.
std::vector<StyleListItem> StyleListItems(std::span<const inscriber::Style> styles,
                                          PictureMaking making = PictureMaking::kNow);

}  // namespace window_model
}  // namespace inscriber

// The fonts an inscription is read in once it is pasted: the site as it was (Tahoma 11 px), and
// the faces posts are read in today at 13 and 15 px with -0.1 px letter spacing, each with the
// fallback faces that draw what it lacks (box-drawing, block, braille and emoji characters).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace inscriber::reading {

struct ReadingFont {
  std::string_view id;       // "roboto-13", the name --fit and --check take
  std::string_view name;     // "Roboto 13 px"
  std::string_view readers;  // who reads posts in it
  double sizePx = 0;
  double letterSpacingPx = 0;
  // The face ids of the advance table, the font itself first, then its fallbacks in the order a
  // browser tries them for a character the font lacks.
  std::span<const std::string_view> faces;
};

// Every reading font, the site as it was first.
std::span<const ReadingFont> ReadingFonts();

// The reading font of an id, or nullptr.
const ReadingFont* FindReadingFont(std::string_view id);

// "tahoma-11, roboto-13, ...": the ids, for messages.
std::string ReadingFontIds();

class FontFace;

// The face of the font's chain that draws a character: the first that has it, or nullptr.
const FontFace* DrawingFace(const ReadingFont& font, char32_t character);

// How far the pen moves for one character: its advance in the first face of the chain that has
// it, at the font's size, plus the letter spacing; nothing when no face has it.
std::optional<double> CharacterAdvancePx(const ReadingFont& font, char32_t character);

}  // namespace inscriber::reading

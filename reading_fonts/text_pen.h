// A pen that sets text in a reading font character by character, as a browser's shaper does:
// each character's advance from the face that draws it, the letter spacing after it, and the
// kerning of a pair of characters that one face draws side by side.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "reading_fonts/advance_table.h"
#include "reading_fonts/reading_font_list.h"

namespace inscriber::reading {

class TextPen {
 public:
  explicit TextPen(const ReadingFont& font) : font_(font) {}

  // Sets one character and says where it starts; nothing when no face draws it, and the pen then
  // stays where it was.
  std::optional<double> Place(char32_t character);
  // Where the next character would start, before any kerning with it.
  double Position() const { return position_; }
  // Starts a new line at 0.
  void StartLine();
  // Goes on from a place another pen reached, after the character it set last.
  void MoveTo(double position, char32_t previous);

 private:
  struct Drawn {
    const FontFace* face = nullptr;
    double advance = 0;
  };
  const Drawn& DrawnOf(char32_t character);

  const ReadingFont& font_;
  // Latin and Cyrillic letters, digits and punctuation are looked up through a byte index into the
  // characters met so far, so that a pen that sets a few characters stays small; the rest (box
  // drawing, blocks, braille, emoji) and any beyond the byte's reach by hash.
  static constexpr char32_t kIndexed = 0x500;
  static constexpr std::uint8_t kNotMet = 0;
  std::vector<std::uint8_t> slotOf_ = std::vector<std::uint8_t>(kIndexed, kNotMet);
  std::vector<Drawn> met_;
  std::unordered_map<char32_t, Drawn> others_;
  double position_ = 0;
  const FontFace* previousFace_ = nullptr;
  char32_t previous_ = 0;
};

}  // namespace inscriber::reading

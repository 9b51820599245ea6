// The Standard font: 77 glyphs of seven rows, "S" for an ink cell and "`" for a blank cell.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/letter_codes.h"

namespace inscriber {
inline namespace engine {

inline constexpr std::size_t kStandardRowCount = 7;
inline constexpr char kInkCell = 'S';
inline constexpr char kBlankCell = '`';

struct StandardGlyph {
  std::string_view letters;  // the letter the glyph draws, UTF-8
  std::array<std::string_view, kStandardRowCount> rows;
};

// The whole table, in the order it is written.
std::span<const StandardGlyph> StandardFontGlyphs();

// The glyph of a letter code, or nullptr for a code the font does not draw.
const StandardGlyph* FindStandardGlyph(LetterCode code);

// True for exactly the codes the Standard style admits: the space, the digits, Ё, ё and А to я.
bool IsStandardChar(LetterCode code);

}  // namespace engine
}  // namespace inscriber

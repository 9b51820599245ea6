// The Old style's two fonts, inner and final: 43 glyphs of six rows of box-drawing characters each.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/letter_codes.h"

namespace inscriber {
inline namespace engine {

inline constexpr std::size_t kOldStyleRowCount = 6;

struct OldStyleGlyph {
  std::string_view letters;  // the letters the glyph serves (capital and small), UTF-8
  std::array<std::string_view, kOldStyleRowCount> rows;  // box-drawing characters, UTF-8
};

// The whole tables, in the order they are written.
std::span<const OldStyleGlyph> OldStyleInnerGlyphs();
std::span<const OldStyleGlyph> OldStyleFinalGlyphs();

// The glyph of a letter code, or nullptr for a code the font does not draw.
const OldStyleGlyph* FindOldStyleInnerGlyph(LetterCode code);
const OldStyleGlyph* FindOldStyleFinalGlyph(LetterCode code);

// True for exactly the 76 codes the Old style admits: the digits, Ё, ё and А to я (no space).
bool IsOldStyleChar(LetterCode code);

}  // namespace engine
}  // namespace inscriber

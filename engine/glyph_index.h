// Builds a lookup from letter code to glyph for a font table whose entries name their letters.
#pragma once

#include <array>
#include <span>

#include "engine/letter_codes.h"
#include "engine/unicode_text.h"

namespace inscriber {
inline namespace engine {

// Glyph must have a `letters` member: the UTF-8 letters the glyph serves. Later entries never
// replace earlier ones, so a table that names a letter twice keeps its first glyph.
template <typename Glyph>
std::array<const Glyph*, 256> IndexGlyphsByLetterCode(std::span<const Glyph> glyphs) {
  std::array<const Glyph*, 256> index{};
  for (const Glyph& glyph : glyphs) {
    for (const char32_t letter : DecodeUtf8(glyph.letters).text) {
      const auto code = ToLetterCode(letter);
      if (code && index[*code] == nullptr) index[*code] = &glyph;
    }
  }
  return index;
}

}  // namespace engine
}  // namespace inscriber

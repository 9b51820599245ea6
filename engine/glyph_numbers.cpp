// Chooses the narrowest glyph number type for a glyph count.
#include "engine/glyph_numbers.h"

namespace inscriber {
inline namespace engine {

GlyphNumbers GlyphNumbersFor(std::size_t glyphCount, std::size_t letters) {
  GlyphNumbers numbers;
  if (glyphCount > 0x10000) {
    numbers.emplace<std::vector<std::uint32_t>>();
  } else if (glyphCount > 0x100) {
    numbers.emplace<std::vector<std::uint16_t>>();
  }
  std::visit([letters](auto& list) { list.reserve(letters); }, numbers);
  return numbers;
}

}  // namespace engine
}  // namespace inscriber

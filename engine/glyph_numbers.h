// A word as the numbers of its glyphs, each in the narrowest type that numbers them all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

namespace inscriber {
inline namespace engine {

// A long word's glyph numbers take as little fresh memory as they can: a byte each for a style of
// at most 256 glyphs, which every built-in style is.
using GlyphNumbers =
    std::variant<std::vector<std::uint8_t>, std::vector<std::uint16_t>, std::vector<std::uint32_t>>;

// An empty list for numbers below `glyphCount`, with room for `letters` of them.
GlyphNumbers GlyphNumbersFor(std::size_t glyphCount, std::size_t letters);

}  // namespace engine
}  // namespace inscriber

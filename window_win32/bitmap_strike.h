// A font's bitmap strike for one size, read from its own EBLC and EBDT tables: the strike's line
// metrics and the whole-pixel advance of each glyph it holds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

namespace inscriber {
inline namespace win32 {

struct BitmapStrike {
  int ascent = 0;                                   // pixels above the baseline
  int descent = 0;                                  // pixels below it
  std::unordered_map<std::uint16_t, int> advances;  // by glyph index
};

// The strike of the pixel size, when the tables hold one; malformed tables hold none.
std::optional<BitmapStrike> ReadBitmapStrike(std::span<const std::uint8_t> locations,
                                             std::span<const std::uint8_t> data, int pixels);

}  // namespace win32
}  // namespace inscriber

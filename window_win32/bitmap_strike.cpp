// Reading a bitmap strike's metrics (the OpenType EBLC and EBDT tables).
#include "window_win32/bitmap_strike.h"

namespace inscriber {
// Finds the strike of one pixel height in the location table and collects its ascent, descent and
// glyph advances. ReadBitmapStrike walks the strike records, then passes each index subtable of
// the matching one to ReadIndexSubtable, which takes the advance either from metrics shared in the
// subtable or, through AdvanceOfImage, from the head of each glyph's image in the data table.
// Offsets come from the font itself, so each read follows a bounds check.
inline namespace win32 {
namespace {

// A view of big-endian bytes that it does not own. The readers do not check their range, so Has
// must come first.
class Bytes {
 public:
  explicit Bytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool Has(std::size_t at, std::size_t size) const {
    // Subtracting avoids the overflow that at + size could have: with 10 bytes, at 8 and size 4, 4
    // <= 2 fails.
    return at <= bytes_.size() && size <= bytes_.size() - at;
  }
  std::uint8_t U8(std::size_t at) const { return bytes_[at]; }
  int S8(std::size_t at) const { return static_cast<std::int8_t>(bytes_[at]); }
  std::uint16_t U16(std::size_t at) const {
    return static_cast<std::uint16_t>(bytes_[at] << 8 | bytes_[at + 1]);
  }
  std::uint32_t U32(std::size_t at) const {
    return static_cast<std::uint32_t>(U16(at)) << 16 | U16(at + 2);
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

constexpr std::size_t kStrikeRecordSize = 48;
constexpr std::size_t kBigMetricsAdvance = 4;    // height, width, bearing x, bearing y, advance
constexpr std::size_t kSmallMetricsAdvance = 4;  // the same first five fields

// The advance of the glyph whose image starts at the offset of the data table.
std::optional<int> AdvanceOfImage(const Bytes& data, std::uint16_t imageFormat, std::size_t image) {
  switch (imageFormat) {
    case 1:
    case 2:
      if (!data.Has(image, kSmallMetricsAdvance + 1)) return std::nullopt;
      return data.U8(image + kSmallMetricsAdvance);
    case 6:
    case 7:
      if (!data.Has(image, kBigMetricsAdvance + 1)) return std::nullopt;
      return data.U8(image + kBigMetricsAdvance);
    default:
      // The glyph then simply gets no entry in the strike's advances.
      return std::nullopt;
  }
}

// One index subtable: the glyphs first..last and where their images lie.
void ReadIndexSubtable(const Bytes& locations, const Bytes& data, std::size_t subtable,
                       std::uint16_t first, std::uint16_t last, BitmapStrike& strike) {
  if (!locations.Has(subtable, 8) || last < first) return;
  const std::uint16_t indexFormat = locations.U16(subtable);
  const std::uint16_t imageFormat = locations.U16(subtable + 2);
  const std::size_t imageData = locations.U32(subtable + 4);
  const std::size_t count = static_cast<std::size_t>(last - first) + 1;
  if (indexFormat == 2 || indexFormat == 5) {
    // Every glyph shares the big metrics kept in the subtable.
    if (!locations.Has(subtable + 12, kBigMetricsAdvance + 1)) return;
    // The metrics follow the 8-byte header and a 4-byte image size, so the advance, their fifth
    // byte, lies at subtable + 16.
    const int advance = locations.U8(subtable + 12 + kBigMetricsAdvance);
    if (indexFormat == 2) {
      for (std::size_t glyph = 0; glyph < count; ++glyph) {
        strike.advances[static_cast<std::uint16_t>(first + glyph)] = advance;
      }
    } else {
      // Format 5 lists its glyphs instead of covering the whole range: after the 8 bytes of
      // metrics come a 4-byte count at subtable + 20 and 2-byte glyph numbers from + 24.
      const std::size_t glyphs = subtable + 12 + 8;
      if (!locations.Has(glyphs, 4)) return;
      const std::uint32_t listed = locations.U32(glyphs);
      // The bounds check at each step ends the loop at the table's end, however large the count
      // claims to be.
      for (std::uint32_t n = 0; n < listed && locations.Has(glyphs + 4 + 2 * n, 2); ++n) {
        strike.advances[locations.U16(glyphs + 4 + 2 * n)] = advance;
      }
    }
    return;
  }
  if (indexFormat != 1 && indexFormat != 3) return;
  const std::size_t offsetSize = indexFormat == 1 ? 4 : 2;
  for (std::size_t glyph = 0; glyph < count; ++glyph) {
    const std::size_t entry = subtable + 8 + glyph * offsetSize;
    // Two neighbouring offsets are read, since an image ends where the next begins: glyphs 32 to
    // 34 have three images and four offsets.
    if (!locations.Has(entry, offsetSize * 2)) return;
    const std::size_t offset = offsetSize == 4 ? locations.U32(entry) : locations.U16(entry);
    const std::size_t next = offsetSize == 4 ? locations.U32(entry + 4) : locations.U16(entry + 2);
    if (next == offset) continue;  // no image for this glyph
    if (const auto advance = AdvanceOfImage(data, imageFormat, imageData + offset)) {
      strike.advances[static_cast<std::uint16_t>(first + glyph)] = *advance;
    }
  }
}

}  // namespace

std::optional<BitmapStrike> ReadBitmapStrike(std::span<const std::uint8_t> locationBytes,
                                             std::span<const std::uint8_t> dataBytes, int pixels) {
  const Bytes locations(locationBytes);
  const Bytes data(dataBytes);
  if (!locations.Has(0, 8)) return std::nullopt;
  const std::uint32_t strikes = locations.U32(4);
  for (std::uint32_t index = 0; index < strikes; ++index) {
    const std::size_t record = 8 + index * kStrikeRecordSize;
    if (!locations.Has(record, kStrikeRecordSize)) return std::nullopt;
    // Byte 45 is the strike's vertical pixels per em. The first record that matches is used.
    if (locations.U8(record + 45) != pixels) continue;

    BitmapStrike strike;
    strike.ascent = locations.S8(record + 16);
    // The table stores the descent as a signed value, negative below the baseline: -3 becomes 3.
    strike.descent = -locations.S8(record + 17);
    const std::size_t subtableArray = locations.U32(record);
    const std::uint32_t subtables = locations.U32(record + 8);
    for (std::uint32_t n = 0; n < subtables; ++n) {
      const std::size_t entry = subtableArray + 8 * n;
      // A cut-off array keeps the advances read so far, whereas a cut-off strike record gives no
      // strike at all.
      if (!locations.Has(entry, 8)) break;
      // Subtable offsets count from the start of the array, not of the table: an array at 56 and
      // an offset of 16 lead to 72.
      ReadIndexSubtable(locations, data, subtableArray + locations.U32(entry + 4),
                        locations.U16(entry), locations.U16(entry + 2), strike);
    }
    return strike;
  }
  return std::nullopt;
}

}  // namespace win32
}  // namespace inscriber

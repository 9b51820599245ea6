// Plain Unicode conversions for the fuzz oracles, following the Unicode tables directly.
#include "tests/fuzz/utf_oracle.h"

namespace inscriber::fuzz {
namespace {

unsigned char ByteAt(std::string_view bytes, std::size_t offset) {
  // Plain char may be signed; without the cast a byte such as 0xD0 could turn negative and spoil
  // the shifts and range tests.
  return static_cast<unsigned char>(bytes[offset]);
}

bool InRange(unsigned char byte, unsigned lowest, unsigned highest) {
  return byte >= lowest && byte <= highest;
}

}  // namespace

std::u32string DecodeUtf16LeBytes(std::string_view bytes) {
  std::u16string units;
  // Low byte first: 10 04 becomes 0x0410. An odd last byte is ignored.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units.push_back(static_cast<char16_t>(ByteAt(bytes, i) | (ByteAt(bytes, i + 1) << 8)));
  }
  std::u32string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000) {
      // Each half carries ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // 0x1F600. The extra step of i then skips the low half.
      text.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00u));
      ++i;
    } else {
      // A lone surrogate is kept as its own value, so EncodeUtf16 gives back the same units, which
      // the word fuzzer checks.
      text.push_back(unit);
    }
  }
  return text;
}

std::u16string EncodeUtf16(std::u32string_view text) {
  std::u16string units;
  for (const char32_t c : text) {
    if (c >= 0x10000) {
      // The reverse split: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D and
      // lower ten bits 0x200 give DE00.
      units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(c));
    }
  }
  return units;
}

std::u32string DecodeValidUtf8(std::string_view bytes) {
  std::u32string text;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned char lead = ByteAt(bytes, i);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask drops the length bits of the lead: for two bytes 0x7F >> 2 is 0x1F, so D0 90 gives
    // 0x10, then 0x410.
    char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
    // The second bound keeps a sequence cut short at the end from reading past the bytes.
    for (std::size_t k = 1; k < length && i + k < bytes.size(); ++k) {
      c = (c << 6) | (ByteAt(bytes, i + k) & 0x3Fu);
    }
    text.push_back(c);
    i += length;
  }
  return text;
}

// The well-formed byte sequences of the Unicode standard (table 3-7).
std::optional<std::size_t> ValidSequenceLength(std::string_view bytes, std::size_t offset) {
  // The offset must lie below the size, as the lead byte is read at once; each tail byte is read
  // only after the count left is tested.
  const std::size_t left = bytes.size() - offset;
  const unsigned char b0 = ByteAt(bytes, offset);
  const auto tail = [&](std::size_t k) { return ByteAt(bytes, offset + k); };
  if (b0 < 0x80) return 1;
  // Leads C0 and C1 are left out because they could only spell ASCII in two bytes.
  if (InRange(b0, 0xC2, 0xDF)) {
    if (left >= 2 && InRange(tail(1), 0x80, 0xBF)) return 2;
    return std::nullopt;
  }
  if (InRange(b0, 0xE0, 0xEF)) {
    // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would spell
    // a surrogate.
    const unsigned low = b0 == 0xE0 ? 0xA0 : 0x80;
    const unsigned high = b0 == 0xED ? 0x9F : 0xBF;
    if (left >= 3 && InRange(tail(1), low, high) && InRange(tail(2), 0x80, 0xBF)) return 3;
    return std::nullopt;
  }
  if (InRange(b0, 0xF0, 0xF4)) {
    // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
    // U+10FFFF.
    const unsigned low = b0 == 0xF0 ? 0x90 : 0x80;
    const unsigned high = b0 == 0xF4 ? 0x8F : 0xBF;
    if (left >= 4 && InRange(tail(1), low, high) && InRange(tail(2), 0x80, 0xBF) &&
        InRange(tail(3), 0x80, 0xBF)) {
      return 4;
    }
  }
  // Reached by stray continuation bytes, by leads that are never valid and by four-byte sequences
  // that failed above.
  return std::nullopt;
}

}  // namespace inscriber::fuzz

// Checks a line's UTF-8 and looks for control characters in the same pass: ASCII eight bytes at a
// time, the three-byte block and box characters (E2 xx xx) two at a time, the rest one by one.
#include "utf8_line_scan.h"

#include <bit>
#include <cstdint>

#include "byte_words.h"

namespace inscription::figlet {
namespace {

// Two characters E2 xx xx in a row, the first six of eight bytes.
constexpr std::uint64_t kTwoBlocksMask = 0x0000C0C0FFC0C0FFu;
constexpr std::uint64_t kTwoBlocks = 0x00008080E28080E2u;

class LineScanner {
 public:
  explicit LineScanner(std::string_view line)
      : text_(line), bytes_(reinterpret_cast<const unsigned char*>(line.data())) {}

  LineScan run() {
    const std::size_t size = text_.size();
    while (at_ < size) {
      skipAscii();
      while (at_ < size && bytes_[at_] >= 0x80) {
        if (!takeSequence()) return {at_, control_};
      }
    }
    return {std::nullopt, control_};
  }

 private:
  bool fits(std::size_t count) const { return text_.size() - at_ >= count; }
  unsigned byte(std::size_t k) const { return bytes_[at_ + k]; }

  // Steps over ASCII up to the next byte from 0x80, noting C0 controls and DEL on the way.
  void skipAscii() {
    while (fits(8)) {
      const std::uint64_t eight = EightBytes(text_.data() + at_);
      // The bytes from 0x80 never look like a control here.
      if (BelowSpaceOrDel(eight) != 0) control_ = true;
      const std::uint64_t high = eight & kHighBits;
      if (high != 0) {
        at_ += static_cast<std::size_t>(std::countr_zero(high)) / 8;
        return;
      }
      at_ += 8;
    }
    const std::size_t left = text_.size() - at_;
    if (left > 0 && text_.size() >= 8) {
      // The line's last eight bytes, the first of them stepped over already.
      const std::uint64_t last = EightBytes(text_.data() + text_.size() - 8);
      if (BelowSpaceOrDel(last) != 0) control_ = true;
      const std::uint64_t high = (last & kHighBits) >> (8 * (8 - left));
      at_ += high == 0 ? left : static_cast<std::size_t>(std::countr_zero(high)) / 8;
      return;
    }
    for (; at_ < text_.size() && byte(0) < 0x80; ++at_) {
      if (byte(0) < 0x20 || byte(0) == 0x7F) control_ = true;
    }
  }

  // Takes one sequence (two, for a pair of block characters) from its lead byte; false when it is
  // not strict UTF-8.
  bool takeSequence() {
    const unsigned lead = byte(0);
    if (fits(8) && (EightBytes(text_.data() + at_) & kTwoBlocksMask) == kTwoBlocks) {
      at_ += 6;
      return true;
    }
    if ((lead & 0xF0u) == 0xE0u && fits(3)) {
      const unsigned second = byte(1);
      const bool continued = (second & 0xC0u) == 0x80u && (byte(2) & 0xC0u) == 0x80u;
      const bool overlong = lead == 0xE0 && second < 0xA0;
      const bool surrogate = lead == 0xED && second >= 0xA0;
      if (!continued || overlong || surrogate) return false;
      at_ += 3;
      return true;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || !fits(length)) return false;
    char32_t c = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
      if ((byte(k) & 0xC0u) != 0x80u) return false;
      c = c << 6 | (byte(k) & 0x3Fu);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    if (c < 0xA0) control_ = true;  // U+0080 to U+009F, the C1 controls
    at_ += length;
    return true;
  }

  std::string_view text_;
  const unsigned char* bytes_;
  std::size_t at_ = 0;
  bool control_ = false;
};

}  // namespace

LineScan ScanUtf8Line(std::string_view line) {
  return LineScanner(line).run();
}

}  // namespace inscription::figlet

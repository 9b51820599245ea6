// Walks a font's text eight bytes at a time: a word of ASCII and three-byte characters E2 xx xx
// (the block and box characters most TOIlet fonts draw with) is checked as a whole, any other word
// one character at a time; line breaks and possible control characters are noted on the way.
#include "figlet_fonts/utf8_text_scan.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "figlet_fonts/byte_words.h"

namespace inscriber::figlet {
namespace {

// For a word of eight bytes, of which `real` (high bits) are in the text and the first `skip`
// were checked with the word before: the bytes that must continue a character E2 xx xx begun in
// the word before (`carry` in, high bits) are checked, and those of the next word are given back.
// False unless the word is ASCII and whole E2 xx xx characters, the last of which may run on.
bool BlocksOnly(std::uint64_t eight, std::uint64_t real, std::size_t skip, std::uint64_t& carry) {
  const std::uint64_t own = real & (kHighBits << (8 * skip));
  // A byte 0xE3 after an 0xE2 may show as a lead too, and it starts a character of the same kind.
  const std::uint64_t leads = ZeroByte(eight ^ (kOnes * 0xE2)) & own;
  const std::uint64_t continuations = eight & ~(eight << 1) & kHighBits & own;
  const std::uint64_t expected = (leads << 8 | leads << 16 | carry) & kHighBits;
  if ((eight & kHighBits & own) != (leads | continuations) || continuations != (expected & own) ||
      (expected & ~real) != 0) {
    return false;
  }
  carry = (leads >> 56 | leads >> 48) & kHighBits;
  return true;
}

// How far before the next word the three-byte character still open at its start began.
std::size_t LastLeadDistance(std::uint64_t carry) {
  return (carry & 0x8000u) != 0 ? 1 : 2;
}

class TextScanner {
 public:
  explicit TextScanner(std::string_view text) : text_(text) {}

  TextScan Run() {
    const std::size_t size = text_.size();
    std::uint64_t carry = 0;
    std::size_t skip = 0;
    // One word: false at the first sequence that is not strict UTF-8.
    const auto word = [&](std::size_t at, std::uint64_t eight, std::uint64_t real) {
      // Line breaks are among the bytes below 0x20, which are rare otherwise.
      const std::uint64_t low = (ExactBelowSpace(eight) | ZeroByte(eight ^ (kOnes * 0x7F))) & real;
      if (low != 0) NoteLow(at, low);
      if (BlocksOnly(eight, real, skip, carry)) {
        skip = 0;
        return true;
      }
      return Slow(at, real, skip, carry);
    };
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
      if (!word(at, EightBytes(text_.data() + at), kHighBits)) break;
    }
    if (at < size && !scan_.bad) {
      // The last bytes, padded with zeros that count for nothing.
      char last[8] = {};
      std::memcpy(last, text_.data() + at, size - at);
      word(at, EightBytes(last), kHighBits >> (8 * (8 - (size - at))));
    }
    if (!scan_.bad && carry != 0) scan_.bad = size - LastLeadDistance(carry);  // cut at the end
    if (!std::is_sorted(scan_.controls.begin(), scan_.controls.end())) {
      std::sort(scan_.controls.begin(), scan_.controls.end());
    }
    return std::move(scan_);
  }

 private:
  // Notes the line breaks and control characters among the bytes whose high bit is set in `bits`
  // (and maybe some bytes after a true one).
  void NoteLow(std::size_t at, std::uint64_t bits) {
    for (; bits != 0; bits &= bits - 1) {
      const std::size_t i = at + static_cast<std::size_t>(std::countr_zero(bits)) / 8;
      const auto byte = static_cast<unsigned char>(text_[i]);
      if (byte == '\n') {
        scan_.lineEnds.push_back(static_cast<std::uint32_t>(i));
      } else if (byte < 0x20 || byte == 0x7F) {
        scan_.controls.push_back(static_cast<std::uint32_t>(i));
      }
    }
  }

  // Checks the word's characters one at a time, from the first that starts in it or the one still
  // open from the word before; false at the first that is not strict UTF-8.
  bool Slow(std::size_t at, std::uint64_t real, std::size_t& skip, std::uint64_t& carry) {
    const std::size_t end = at + static_cast<std::size_t>(std::popcount(real));
    std::size_t i = carry != 0 ? at - LastLeadDistance(carry) : at + skip;
    while (i < end) {
      const std::size_t length = sequence(i);
      if (length == 0) {
        scan_.bad = i;
        return false;
      }
      i += length;
    }
    carry = 0;
    skip = i - end;
    return true;
  }

  // The length of the strict UTF-8 sequence at `i`, or 0; a C1 control is noted.
  std::size_t sequence(std::size_t i) {
    const auto byte = [this](std::size_t k) -> unsigned {
      return static_cast<unsigned char>(text_[k]);
    };
    const unsigned lead = byte(i);
    if (lead < 0x80) return 1;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || text_.size() - i < length) return 0;
    char32_t c = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
      if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
      c = c << 6 | (byte(i + k) & 0x3Fu);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    if (c < 0xA0) scan_.controls.push_back(static_cast<std::uint32_t>(i));  // U+0080 to U+009F
    return length;
  }

  std::string_view text_;
  TextScan scan_;
};

}  // namespace

TextScan ScanUtf8Text(std::string_view text) {
  return TextScanner(text).Run();
}

}  // namespace inscriber::figlet

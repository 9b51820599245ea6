// Eight bytes of text read as one number, and the tests that look at all eight at once.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace inscriber::figlet {

inline constexpr std::uint64_t kOnes = 0x0101010101010101u;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// Eight bytes as a little-endian number, the first byte lowest, whatever the machine's order.
inline std::uint64_t EightBytes(const char* at) {
  std::uint64_t eight = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&eight, at, sizeof eight);
  } else {
    for (unsigned k = 0; k < 8; ++k) {
      eight |= std::uint64_t{static_cast<unsigned char>(at[k])} << (8 * k);
    }
  }
  return eight;
}

// Nonzero when one of eight bytes is 0.
inline std::uint64_t ZeroByte(std::uint64_t eight) {
  return (eight - kOnes) & ~eight & kHighBits;
}

// Nonzero when one of eight bytes is a C0 control character (below 0x20) or DEL.
inline std::uint64_t BelowSpaceOrDel(std::uint64_t eight) {
  return ((eight - kOnes * 0x20) & ~eight & kHighBits) | ZeroByte(eight ^ (kOnes * 0x7F));
}

// The high bit of each byte that is 0, and of no other: exact, no borrow runs between bytes.
inline std::uint64_t ExactZeroBytes(std::uint64_t eight) {
  constexpr std::uint64_t kLow7 = ~kHighBits;
  return ~(((eight & kLow7) + kLow7) | eight | kLow7);
}

// The high bit of each byte below 0x20, and of no other.
inline std::uint64_t ExactBelowSpace(std::uint64_t eight) {
  return ~(((eight & ~kHighBits) + kOnes * 0x60) | eight) & kHighBits;
}

}  // namespace inscriber::figlet

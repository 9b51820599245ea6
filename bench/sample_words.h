// Sample words for the benchmarks: Russian letters mixed with digits and a few refused characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace inscriber::bench {

// The benchmark sizes, in characters of the word as typed.
inline constexpr std::size_t kWordLengths[] = {10, 1'000, 10'000, 100'000};

// A word of exactly `length` characters: mostly Russian letters, about one digit in eight
// characters and one refused character (Latin, punctuation, emoji) in seventeen.
std::u32string SampleWord(std::size_t length);

// The number of bytes of a list of rows, as a benchmark's output size.
template <typename Rows>
std::size_t TotalBytes(const Rows& rows) {
  std::size_t bytes = 0;
  for (const auto& row : rows) bytes += row.size();
  return bytes;
}

}  // namespace inscriber::bench

// Raw deflate decompression (the method of zip archives), with a ceiling on the output so that a
// small archive cannot unpack into an unbounded amount of memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace inscriber::figlet {

struct Inflation {
  std::string bytes;  // the unpacked bytes, when error is empty
  std::string error;  // what is wrong with the stream
};

// Unpacks one raw deflate stream; more than `maxOutput` bytes of output is an error. The output
// is reserved up front, so the ceiling should be the size the stream is known to unpack to.
Inflation Inflate(std::string_view compressed, std::size_t maxOutput);

}  // namespace inscriber::figlet

// Where inscribe's word comes from: the arguments, a file, or standard input.
#pragma once

#include <stdexcept>
#include <string>

#include "cli/command_line.h"

namespace inscriber::cli {

// Input that cannot be read or decoded; what() says why.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The word's raw bytes. Throws InputError naming the reason when the word file or standard input
// cannot be read: a word is never cut short by a failed read.
std::string ReadWordBytes(const CommandLine& commandLine);

// The word as characters. Throws InputError naming the byte offset of invalid UTF-8.
std::u32string DecodeWord(const std::string& bytes);

}  // namespace inscriber::cli

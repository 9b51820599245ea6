// Where inscribe's word comes from: the arguments, a file, or standard input.
#pragma once

#include <string>

#include "command_line.h"

namespace inscription::cli {

// The word's raw bytes. Throws UsageError when the word file cannot be read.
std::string ReadWordBytes(const CommandLine& commandLine);

// The word as characters. Throws UsageError naming the byte offset of invalid UTF-8.
std::u32string DecodeWord(const std::string& bytes);

}  // namespace inscription::cli

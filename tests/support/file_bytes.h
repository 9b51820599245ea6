// Reads a whole file as bytes, for tests that compare pages and outputs byte for byte.
#pragma once

#include <filesystem>
#include <string>

namespace inscriber::testing {

// The file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

}  // namespace inscriber::testing

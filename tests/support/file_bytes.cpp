// Whole-file reading for tests.
#include "tests/support/file_bytes.h"

#include <fstream>
#include <sstream>

namespace inscriber::testing {

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  // A file that failed to open inserts nothing here, so the result is an empty string.
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace inscriber::testing

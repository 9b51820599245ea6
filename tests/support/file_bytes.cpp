// Whole-file reading for tests.
#include "file_bytes.h"

#include <fstream>
#include <sstream>

namespace inscription::testing {

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace inscription::testing

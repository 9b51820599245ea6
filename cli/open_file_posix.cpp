// Opening a file by path on POSIX systems.
#include "cli/open_file.h"

namespace inscriber::cli {

std::FILE* OpenForReading(const std::filesystem::path& path) {
  return std::fopen(path.c_str(), "rb");
}

}  // namespace inscriber::cli

// Opening a file by path on POSIX systems.
#include "open_file.h"

namespace inscription::cli {

std::FILE* OpenForReading(const std::filesystem::path& path) {
  return std::fopen(path.c_str(), "rb");
}

}  // namespace inscription::cli

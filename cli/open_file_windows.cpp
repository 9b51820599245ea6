// Opening a file by path on Windows, through the UTF-16 file functions.
#include <stdio.h>

#include "cli/open_file.h"

namespace inscriber::cli {

std::FILE* OpenForReading(const std::filesystem::path& path) {
  return _wfopen(path.c_str(), L"rb");
}

}  // namespace inscriber::cli

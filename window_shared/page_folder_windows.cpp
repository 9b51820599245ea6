// The page folder on Windows: the program's own folder, wherever it was copied or installed.
#include "page_folder.h"

namespace inscriber {

std::filesystem::path PreparePageFolder(const std::filesystem::path& programFolder) {
  return programFolder;
}

}  // namespace inscriber

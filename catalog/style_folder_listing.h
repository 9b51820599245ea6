// The style files of a folder that are read, in name order, within the folder's limits: at most
// kMaxStyleFiles files and kMaxStyleFolderBytes bytes together. Listing reads no file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "catalog/style_file_problem.h"
#include "engine/style_file.h"

namespace inscriber {
inline namespace catalog {

inline constexpr std::size_t kMaxStyleFiles = 1000;
inline constexpr std::uintmax_t kMaxStyleFolderBytes = std::uintmax_t{64} << 20;

struct StyleFolderListing {
  std::vector<std::filesystem::path> files;  // the files to read, in name order
  // A folder that cannot be read, with its reason, and the files left out by the limits. A missing
  // folder is no problem: it holds no styles.
  std::vector<StyleFileProblem> problems;
};

inline constexpr std::string_view kStyleFileExtensions[] = {".style"};

// The files of the folder with one of the extensions ("*.style" by default). A file larger than
// `maxFileBytes` is refused unread, so it counts nothing toward the folder's bytes.
StyleFolderListing ListStyleFolder(
    const std::filesystem::path& folder,
    std::span<const std::string_view> extensions = kStyleFileExtensions,
    std::uintmax_t maxFileBytes = kMaxStyleFileBytes);

}  // namespace catalog
}  // namespace inscriber

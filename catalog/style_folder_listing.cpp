// Lists a style folder, names a folder that cannot be read once, and holds the files read to the
// folder's limits.
#include "catalog/style_folder_listing.h"

#include <algorithm>
#include <system_error>

namespace inscriber {
inline namespace catalog {
namespace {

std::string FolderFailure(const std::error_code& error) {
  return "cannot read: " + error.message();
}

// The files past the limits are left out, named by the first of them.
void HoldToLimits(const std::filesystem::path& folder, std::uintmax_t maxFileBytes,
                  StyleFolderListing& listing) {
  std::uintmax_t total = 0;
  for (std::size_t kept = 0; kept < listing.files.size(); ++kept) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(listing.files[kept], error);
    total += error || size > maxFileBytes ? 0 : size;
    std::string why;
    if (kept == kMaxStyleFiles) {
      why = "only the first " + std::to_string(kMaxStyleFiles) + " style files are read";
    } else if (total > kMaxStyleFolderBytes) {
      why = "the style files read are at most " + std::to_string(kMaxStyleFolderBytes >> 20) +
            " MiB together";
    }
    if (why.empty()) continue;
    const std::size_t left = listing.files.size() - kept;
    listing.problems.push_back({Utf8Path(folder), 0,
                                why + ": " + Utf8Path(listing.files[kept].filename()) + " and " +
                                    std::to_string(left - 1) + " after it are not read",
                                true});
    listing.files.resize(kept);
    return;
  }
}

}  // namespace

StyleFolderListing ListStyleFolder(const std::filesystem::path& folder,
                                   std::span<const std::string_view> extensions,
                                   std::uintmax_t maxFileBytes) {
  StyleFolderListing listing;
  std::error_code error;
  std::filesystem::directory_iterator entry(folder, error);
  if (error == std::errc::no_such_file_or_directory) return listing;
  for (const std::filesystem::directory_iterator end; !error && entry != end;
       entry.increment(error)) {
    const std::filesystem::path& path = entry->path();
    const auto named = [&path](std::string_view extension) {
      return path.extension() == extension;
    };
    if (std::any_of(extensions.begin(), extensions.end(), named)) listing.files.push_back(path);
  }
  if (error) listing.problems.push_back({Utf8Path(folder), 0, FolderFailure(error), true});
  // By the system's own string: comparing paths part by part costs more, for the same order within
  // one folder.
  std::sort(listing.files.begin(), listing.files.end(),
            [](const std::filesystem::path& a, const std::filesystem::path& b) {
              return a.native() < b.native();
            });
  HoldToLimits(folder, maxFileBytes, listing);
  return listing;
}

}  // namespace catalog
}  // namespace inscriber

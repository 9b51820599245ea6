// A user's folder of style files: every file that can be used becomes a style, every other one a
// problem naming it, its line and what is wrong. One failing file never stops the others.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/style_file_kind.h"
#include "catalog/style_file_problem.h"
#include "catalog/style_folder_listing.h"
#include "catalog/styles.h"

namespace inscriber {
inline namespace catalog {

struct FolderStyles {
  std::vector<Style> styles;
  std::vector<StyleFileProblem> problems;
};

// How much of each file is read with the folder: all of it, or its header alone, the glyphs being
// read on the style's first use (a style then may throw StyleFileUnusable).
enum class StyleReading { kWhole, kHeaders };

// Every "*.style" file of a folder, in name order, within the folder's limits. A file that cannot
// be read, whose text is wrong, or whose id or name a style in `taken` or an earlier file has, is
// skipped with its problem. A missing folder holds no styles and no problems; one that cannot be
// read is one problem.
FolderStyles LoadStyleFolder(const std::filesystem::path& folder, std::span<const Style> taken,
                             StyleReading reading = StyleReading::kWhole);

// The style of that id, read whole: the files' headers are read in name order until one gives the
// id. The problems are those of the files read (and of the folder) on the way.
struct FoundStyle {
  std::optional<Style> style;
  std::vector<StyleFileProblem> problems;
};
FoundStyle FindFolderStyle(const std::filesystem::path& folder, std::string_view id,
                           std::span<const Style> taken);

}  // namespace catalog
}  // namespace inscriber

// A user's folder of style files: every file that can be used becomes a style, every other one a
// message naming it, its line and what is wrong.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "style_catalog.h"
#include "styles.h"

namespace inscription {

// A style file that was skipped: which, where and why.
struct StyleFileProblem {
  std::string file;  // the path, UTF-8
  std::size_t line = 0;
  std::string message;
};

// "FILE, line N: MESSAGE".
std::string DescribeProblem(const StyleFileProblem& problem);

// A kind of file that becomes a style: its extension, the largest such file that is read, and how
// its bytes (and its path, for a style named after its file) become the style.
struct StyleFileKind {
  std::string_view extension;  // ".style"
  std::size_t maxBytes;
  std::string_view maxBytesText;  // "1 MiB", for the message of a larger file
  std::function<StyleBuilding(std::string_view bytes, const std::filesystem::path& path)> build;
};

// The engine's own kind: "*.style" files.
std::span<const StyleFileKind> StyleFileKinds();

// The style of one file, of the kind its extension names (the first kind for any other
// extension); nothing, and the problem filled in, when it cannot be used.
std::optional<Style> LoadStyleFile(const std::filesystem::path& path,
                                   std::span<const StyleFileKind> kinds, StyleFileProblem& problem);

struct FolderStyles {
  std::vector<Style> styles;
  std::vector<StyleFileProblem> problems;
};

// Every file of a folder of one of the kinds ("*.style" by default), in name order. A file that
// cannot be read, whose text is wrong, or whose id a style in `taken` or an earlier file has, is
// skipped with its problem. A missing folder holds no styles and no problems.
FolderStyles LoadStyleFolder(const std::filesystem::path& folder, std::span<const Style> taken,
                             std::span<const StyleFileKind> kinds = StyleFileKinds());

}  // namespace inscription

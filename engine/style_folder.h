// A user's folder of style files: every file that can be used becomes a style, every other one a
// message naming it, its line and what is wrong.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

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

struct FolderStyles {
  std::vector<Style> styles;
  std::vector<StyleFileProblem> problems;
};

// Every "*.style" file of a folder, in name order. A file that cannot be read, whose text is
// wrong, or whose id a style in `taken` or an earlier file has, is skipped with its problem. A
// missing folder holds no styles and no problems.
FolderStyles LoadStyleFolder(const std::filesystem::path& folder, std::span<const Style> taken);

}  // namespace inscription

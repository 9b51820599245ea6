// Styles made from style files: building one from a file's text, reading a user's folder of them
// with a message for every file that cannot be used, and saying what a style draws.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "font_styles_data.h"
#include "style_file.h"
#include "styles.h"

namespace inscription {

struct StyleBuilding {
  std::optional<Style> style;
  std::optional<StyleFileError> error;
};

// The style a file describes, drawn in cells or as an outline; the first thing wrong otherwise.
StyleBuilding BuildStyle(std::string_view bytes);
StyleBuilding BuildStyle(const StyleFile& file);

// A built-in font style from its compact form.
Style BuildCompiledStyle(const CompiledStyle& compiled);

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

// What a style draws, from its admission test: "Russian letters, other Cyrillic letters, Latin
// letters, digits, punctuation, space", the groups it has at least one character of.
std::string DrawnRepertoire(const Style& style);

}  // namespace inscription

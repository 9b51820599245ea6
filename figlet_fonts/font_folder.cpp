// Reads the font files of a style folder one by one, so that a bad one only skips itself.
#include "figlet_fonts/font_folder.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "figlet_fonts/figlet_font.h"
#include "figlet_fonts/font_styles.h"

namespace inscriber::figlet {
namespace {

constexpr std::string_view kFontExtensions[] = {".flf", ".tlf"};

// The problem of a font whose id or name is given already, or nothing.
std::optional<std::string> Clash(const Style& style, std::span<const Style> taken,
                                 std::span<const Style> loaded) {
  for (const std::span<const Style> styles : {taken, std::span<const Style>(loaded)}) {
    for (const Style& other : styles) {
      if (other.name == style.name) {
        return "the style id '" + style.name + "' is taken by the " + other.name + " style";
      }
      if (other.displayName == style.displayName) {
        return "the name '" + style.displayName + "' is taken by the " + other.name + " style";
      }
    }
  }
  return std::nullopt;
}

}  // namespace

FolderStyles LoadFontFolder(const std::filesystem::path& folder, std::span<const Style> taken) {
  StyleFolderListing listing = ListStyleFolder(folder, kFontExtensions, kMaxFontFileBytes);
  FolderStyles loaded;
  for (StyleFileProblem& problem : listing.problems) {
    if (!problem.message.starts_with("cannot read")) {
      loaded.problems.push_back(std::move(problem));
    }
  }
  for (const std::filesystem::path& path : listing.files) {
    StyleFileProblem problem;
    std::optional<Style> style = LoadStyleFile(path, StyleAndFontFileKinds(), problem);
    if (style) {
      if (auto clash = Clash(*style, taken, loaded.styles)) {
        problem.message = std::move(*clash);
        style.reset();
      }
    }
    if (style) {
      loaded.styles.push_back(std::move(*style));
    } else {
      loaded.problems.push_back(std::move(problem));
    }
  }
  return loaded;
}

}  // namespace inscriber::figlet

// The built-in styles and the user's own, in that order.
#include "app/available_styles.h"

#include <algorithm>

#include "app/user_style_folder.h"
#include "figlet_fonts/font_folder.h"

namespace inscriber {
// Builds the style list in layers: the built-in styles, then the folder's style files, then its
// fonts, with each loader given the list gathered so far. Problems collect beside the styles in
// the same order. FindUserStyle searches in that order too, but for a single id, and stops at the
// style files when they hold it.
inline namespace app {
namespace {

void Append(FolderStyles own, std::vector<Style>& styles, std::vector<StyleFileProblem>& problems) {
  for (Style& style : own.styles) styles.push_back(std::move(style));
  for (StyleFileProblem& problem : own.problems) problems.push_back(std::move(problem));
}

}  // namespace

AvailableStyles LoadAvailableStyles(StyleReading reading) {
  return LoadAvailableStylesFrom(UserStyleFolder(), reading);
}

AvailableStyles LoadAvailableStylesFrom(const std::optional<std::filesystem::path>& folder,
                                        StyleReading reading) {
  AvailableStyles available;
  available.styles.assign(BuiltInStyles().begin(), BuiltInStyles().end());
  if (folder) {
    // The loader's result is complete, as Append's by-value argument, before Append starts to grow
    // the list the loader was given.
    Append(LoadStyleFolder(*folder, available.styles, reading), available.styles,
           available.problems);
    Append(figlet::LoadFontFolder(*folder, available.styles), available.styles, available.problems);
  }
  return available;
}

FoundStyle FindUserStyle(std::string_view id) {
  const auto folder = UserStyleFolder();
  if (!folder) return {};
  FoundStyle found = FindFolderStyle(*folder, id, BuiltInStyles());
  // A hit here skips loading the fonts, so their problems are not reported.
  if (found.style) return found;
  // Not a style file's: the folder's fonts, named after their files, may give it.
  FolderStyles fonts = figlet::LoadFontFolder(*folder, BuiltInStyles());
  const auto same = [id](const Style& style) { return style.name == id; };
  if (const auto font = std::find_if(fonts.styles.begin(), fonts.styles.end(), same);
      font != fonts.styles.end()) {
    found.style = std::move(*font);
  }
  // Added whether or not a font matched, after the problems of the style files.
  for (StyleFileProblem& problem : fonts.problems) found.problems.push_back(std::move(problem));
  return found;
}

}  // namespace app
}  // namespace inscriber

// The built-in styles and the user's own, in that order.
#include "available_styles.h"

#include "font_styles.h"
#include "user_style_folder.h"

namespace inscription {

AvailableStyles LoadAvailableStyles() {
  AvailableStyles available;
  available.styles.assign(BuiltInStyles().begin(), BuiltInStyles().end());
  if (const auto folder = UserStyleFolder()) {
    FolderStyles own = LoadStyleFolder(*folder, available.styles, figlet::StyleAndFontFileKinds());
    for (Style& style : own.styles) available.styles.push_back(std::move(style));
    available.problems = std::move(own.problems);
  }
  return available;
}

}  // namespace inscription

// The built-in styles and the user's own, in that order.
#include "available_styles.h"

#include "user_style_folder.h"

namespace inscription {

// Lists the built-in styles first, then the styles and problems read from the user's folder if
// there is one. A lookup by id goes to that folder alone.
AvailableStyles LoadAvailableStyles(StyleReading reading) {
  AvailableStyles available;
  available.styles.assign(BuiltInStyles().begin(), BuiltInStyles().end());
  if (const auto folder = UserStyleFolder()) {
    FolderStyles own = LoadStyleFolder(*folder, available.styles, reading);
    for (Style& style : own.styles) available.styles.push_back(std::move(style));
    available.problems = std::move(own.problems);
  }
  return available;
}

FoundStyle FindUserStyle(std::string_view id) {
  if (const auto folder = UserStyleFolder()) return FindFolderStyle(*folder, id, BuiltInStyles());
  // Without a user folder the result is an empty FoundStyle.
  return {};
}

}  // namespace inscription

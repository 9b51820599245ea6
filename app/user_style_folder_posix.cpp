// The user's style folder on POSIX systems, in the user's data folder as the XDG rules name it.
#include <cstdlib>

#include "app/user_style_folder.h"

namespace inscriber {
inline namespace app {

std::optional<std::filesystem::path> UserStyleFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') {
    return std::filesystem::path(dataHome) / "inscriber" / "styles";
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') return std::nullopt;
  return std::filesystem::path(home) / ".local" / "share" / "inscriber" / "styles";
}

}  // namespace app
}  // namespace inscriber

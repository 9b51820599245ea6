// The user's style folder on Windows: "styles" beside the program, found by its wide path.
#include <windows.h>

#include <string>

#include "app/user_style_folder.h"

namespace inscriber {
inline namespace app {

std::optional<std::filesystem::path> UserStyleFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::nullopt;
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return std::filesystem::path(path).parent_path() / L"styles";
}

}  // namespace app
}  // namespace inscriber

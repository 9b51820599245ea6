// The program's folder from its own module path.
#include "window_win32/program_folder.h"

#include <windows.h>

#include <string>

namespace inscriber {
inline namespace win32 {

std::filesystem::path ProgramFolder() {
  // The path may be longer than MAX_PATH: grow the buffer until it fits.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of(L'\\'));
}

}  // namespace win32
}  // namespace inscriber

// The page folder on Windows: the program's own folder, wherever it was copied or installed, when
// the user may write the page there; else (a read-only folder, a copy in Program Files) the
// user's own %LOCALAPPDATA%\inscriber.
#include <windows.h>

#include <string>
#include <system_error>

#include "desktop/page_folder.h"
#include "window_model/build_settings.h"

namespace inscriber {
inline namespace desktop {
namespace {

namespace fs = std::filesystem;

bool OpensForWriting(const fs::path& path, DWORD disposition, DWORD flags) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  disposition, flags, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

// Whether the page can be written in the folder: its main.html opens for writing, or the folder
// takes a new file (tried with a file that is gone again when it is closed).
bool TakesPage(const fs::path& folder) {
  const fs::path probe =
      folder / (L".inscriber-" + std::to_wstring(GetCurrentProcessId()) + L".tmp");
  return OpensForWriting(folder / L"main.html", OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL) ||
         OpensForWriting(
             probe, CREATE_NEW,
             FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE);
}

// %LOCALAPPDATA%, empty when it is not set.
fs::path LocalAppData() {
  std::wstring value(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), static_cast<DWORD>(value.size()));
    if (length == 0) return {};
    if (length < value.size()) return value.substr(0, length);
    value.resize(length);
  }
}

}  // namespace

fs::path PreparePageFolder(const fs::path& programFolder) {
  const fs::path localAppData = LocalAppData();
  if (localAppData.empty() || TakesPage(programFolder)) return programFolder;
  const fs::path folder = localAppData / build_settings::kProgramName;
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder;
}

}  // namespace desktop
}  // namespace inscriber

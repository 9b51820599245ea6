// Registering the built-in fonts from the program's resources.
#include "window_win32/bundled_fonts.h"

#include <windows.h>

#include <initializer_list>

namespace inscriber {
inline namespace win32 {

void RegisterBundledFonts() {
  const HMODULE module = GetModuleHandleW(nullptr);
  for (const wchar_t* name : {L"TAHOMA_TTF", L"TAHOMA_BOLD_TTF", L"MS_SANS_SERIF_TTF"}) {
    HRSRC resource = FindResourceW(module, name, MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (resource == nullptr) continue;
    DWORD installed = 0;
    // A font missing here leaves the system's font of that name, or its stand-in.
    AddFontMemResourceEx(LockResource(LoadResource(module, resource)),
                         SizeofResource(module, resource), nullptr, &installed);
  }
}

}  // namespace win32
}  // namespace inscriber

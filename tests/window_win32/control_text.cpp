// Prints, in UTF-8, the text of the control that stands at a point of a running program's window,
// as the window's own text boxes hold it: what the scenario reads back from the help box.
// Usage: control_text.exe <window class> <x> <y>   (client coordinates of that window)
#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/window_win32/window_probe.h"

int wmain(int argc, wchar_t** argv) {
  const char* probe = "control_text";
  HWND window = window_probe::WindowOnCommandLine(probe, "control_text <window class> <x> <y>",
                                                  argc, argv, 3);
  HWND control = window_probe::ControlAtPointOnCommandLine(probe, window, argv);
  // WM_GETTEXT is carried across processes, unlike the text boxes' other messages.
  const auto length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const auto copied =
      SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                        nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), bytes,
                      nullptr, nullptr);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  return 0;
}

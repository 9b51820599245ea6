// Windows of the program's own classes, whose messages go to a C++ object.
#pragma once

#include <windows.h>

#include "window_model/main_window_layout.h"

namespace inscriber {
inline namespace win32 {

class MessageHandler {
 public:
  virtual ~MessageHandler() = default;
  virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

struct WindowSpec {
  const wchar_t* className;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;
  PixelRect place{};
  const wchar_t* title = L"";
};

// Registers the class on first use and creates the window; its messages reach the handler from
// WM_NCCREATE on. Throws std::runtime_error when the window cannot be created.
HWND CreateHandledWindow(MessageHandler& handler, const WindowSpec& spec);

}  // namespace win32
}  // namespace inscriber

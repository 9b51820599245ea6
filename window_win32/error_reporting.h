// The Win32 window's error box: the error's message with its full stop, under the program's name,
// with an error icon and OK.
#pragma once

#include <windows.h>

#include <string_view>

#include "window_model/window_actions.h"

namespace inscriber {
inline namespace win32 {

// The program's name, the title of its windows and boxes.
const wchar_t* ApplicationTitle();

class MessageBoxErrorReporter : public ErrorReporter {
 public:
  // The box is owned by this window (none at start-up).
  void SetOwner(HWND owner) { owner_ = owner; }
  void Report(std::string_view message) override;

 private:
  HWND owner_ = nullptr;
};

}  // namespace win32
}  // namespace inscriber

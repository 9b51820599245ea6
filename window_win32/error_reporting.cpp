// The error box of the Win32 window.
#include "window_win32/error_reporting.h"

#include "app/error_box_text.h"
#include "window_model/window_texts.h"
#include "window_win32/wide_text.h"

namespace inscriber {
// Turns the title and the message into wide text and shows them in a modal box, so Report returns
// only once the box is closed.
inline namespace win32 {

const wchar_t* ApplicationTitle() {
  // Static, so that the returned pointer stays valid between calls.
  static const std::wstring title = WideFromUtf8(BuiltProgramFacts().name);
  return title.c_str();
}

void MessageBoxErrorReporter::Report(std::string_view message) {
  const std::wstring text = WideFromUtf8(inscriber::ErrorBoxText(message));
  MessageBoxW(owner_, text.c_str(), ApplicationTitle(), MB_ICONERROR | MB_OK);
}

}  // namespace win32
}  // namespace inscriber

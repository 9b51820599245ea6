// The error box of the Win32 window.
#include "error_reporting.h"

#include "error_box_text.h"
#include "wide_text.h"
#include "window_texts.h"

namespace inscriber {

const wchar_t* ApplicationTitle() {
  static const std::wstring title = WideFromUtf8(BuiltProgramFacts().name);
  return title.c_str();
}

void MessageBoxErrorReporter::Report(std::string_view message) {
  const std::wstring text = WideFromUtf8(inscription::ErrorBoxText(message));
  MessageBoxW(owner_, text.c_str(), ApplicationTitle(), MB_ICONERROR | MB_OK);
}

}  // namespace inscriber

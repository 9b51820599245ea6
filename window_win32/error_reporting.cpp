// The error box of the Win32 window.
#include "error_reporting.h"

#include "error_box_text.h"
#include "wide_text.h"

namespace inscriber {

void MessageBoxErrorReporter::Report(std::string_view message) {
  const std::wstring text = WideFromUtf8(inscription::ErrorBoxText(message));
  MessageBoxW(owner_, text.c_str(), kApplicationTitle, MB_ICONERROR | MB_OK);
}

}  // namespace inscriber

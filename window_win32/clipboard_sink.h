// The clipboard of Windows as the session's clipboard: the text goes on as Unicode text.
#pragma once

#include <windows.h>

#include "app/result_handover.h"

namespace inscriber {
inline namespace win32 {

class Win32ClipboardSink : public inscriber::ClipboardSink {
 public:
  // The clipboard is opened for this window once it exists (none at the very start).
  void SetOwner(HWND owner) { owner_ = owner; }

  // Replaces the clipboard's content with the text as CF_UNICODETEXT.
  void PutText(std::string_view text) override;

 private:
  HWND owner_ = nullptr;
};

}  // namespace win32
}  // namespace inscriber

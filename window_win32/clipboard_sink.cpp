// Putting Unicode text on the clipboard.
#include "window_win32/clipboard_sink.h"

#include <cstring>

#include "window_win32/wide_text.h"

namespace inscriber {
inline namespace win32 {
namespace {

// Another program may hold the clipboard for a moment: try again a few times before giving up.
bool OpenClipboardPatiently(HWND owner) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Sleep(20);
  }
  return false;
}

}  // namespace

void Win32ClipboardSink::PutText(std::string_view text) {
  const std::wstring wide = WideFromUtf8(text);
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return;
  std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
  GlobalUnlock(memory);

  if (!OpenClipboardPatiently(owner_)) {
    GlobalFree(memory);
    return;
  }
  EmptyClipboard();
  // Once the clipboard has taken the memory, it is the clipboard's to free.
  if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  CloseClipboard();
}

}  // namespace win32
}  // namespace inscriber

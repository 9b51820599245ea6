// The system's move, ended by the release of the button that started it.
#include "window_win32/window_drag.h"

namespace inscriber {
inline namespace win32 {
namespace {

constexpr WPARAM kMoveByCaption = SC_MOVE | HTCAPTION;  // 0xF012

UINT ReleaseMessageOf(MouseButton button) {
  switch (button) {
    case MouseButton::kRight:
      return WM_RBUTTONUP;
    case MouseButton::kMiddle:
      return WM_MBUTTONUP;
    case MouseButton::kExtra:
      return WM_XBUTTONUP;
    case MouseButton::kLeft:
      break;
  }
  return WM_LBUTTONUP;
}

// The system's move loop ends on the left button's release only. While a move started by another
// button runs, that button's release is shown to the loop as the left button's.
UINT releaseToTranslate = 0;

LRESULT CALLBACK TranslateRelease(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && wParam == PM_REMOVE) {
    auto* message = reinterpret_cast<MSG*>(lParam);
    if (message->message == releaseToTranslate) message->message = WM_LBUTTONUP;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void DragWindowBySkin(HWND window, MouseButton button) {
  const UINT release = ReleaseMessageOf(button);
  HHOOK hook = nullptr;
  if (release != WM_LBUTTONUP) {
    releaseToTranslate = release;
    hook = SetWindowsHookExW(WH_GETMESSAGE, TranslateRelease, nullptr, GetCurrentThreadId());
  }
  ReleaseCapture();
  SendMessageW(window, WM_SYSCOMMAND, kMoveByCaption, 0);
  if (hook != nullptr) UnhookWindowsHookEx(hook);
  releaseToTranslate = 0;
}

}  // namespace win32
}  // namespace inscriber

// Painting a frame strip.
#include "window_win32/frame_strip.h"

#include "window_win32/page_grey.h"

namespace inscriber {
// Makes a child window that fills its whole client area with one colour when asked to erase its
// background, and leaves every other message to Windows.
inline namespace win32 {

FrameStrip::FrameStrip(HWND parent, PixelRect place) {
  strip_ = CreateHandledWindow(
      *this, {L"InscriberFrameStrip", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, parent, place});
}

LRESULT FrameStrip::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    RECT area{};
    GetClientRect(window, &area);
    HBRUSH grey = CreateSolidBrush(kPageGreyColour);
    FillRect(reinterpret_cast<HDC>(wParam), &area, grey);
    DeleteObject(grey);
    // Non-zero tells Windows that the background is already erased.
    return 1;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32
}  // namespace inscriber

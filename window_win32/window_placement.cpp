// The primary display's size and the shared centring rule.
#include "window_win32/window_placement.h"

#include "window_model/window_centring.h"

namespace inscriber {
inline namespace win32 {

PixelRect CentredPlace(PixelSize window) {
  const PixelSize display{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const PixelPoint origin = CentredOrigin(display, window);
  return {origin.x, origin.y, window.width, window.height};
}

void CentreOnPrimaryDisplay(HWND window, PixelSize size) {
  const PixelRect place = CentredPlace(size);
  SetWindowPos(window, nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win32
}  // namespace inscriber

// Placing a window of a fixed size at the centre of the primary display, by the shared rule.
#pragma once

#include <windows.h>

#include "window_model/main_window_layout.h"

namespace inscriber {
inline namespace win32 {

// The window's place, left and top centred on the primary display as it is now.
PixelRect CentredPlace(PixelSize window);

void CentreOnPrimaryDisplay(HWND window, PixelSize size);

}  // namespace win32
}  // namespace inscriber

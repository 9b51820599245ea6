// Dragging the borderless window by its skin: the system moves it as if its caption were dragged.
#pragma once

#include <windows.h>

#include "window_win32/graphic_control_host.h"

namespace inscriber {
inline namespace win32 {

// Releases the mouse capture and sends the window WM_SYSCOMMAND with SC_MOVE | HTCAPTION; returns
// when the move ends, which is when the button that started it is released, whichever it is.
void DragWindowBySkin(HWND window, MouseButton button);

}  // namespace win32
}  // namespace inscriber

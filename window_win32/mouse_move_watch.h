// Mouse moves over a windowed control (an edit, the list, a frame strip), and the mouse leaving it,
// reported to actions.
#pragma once

#include <windows.h>

#include <functional>

namespace inscriber {
inline namespace win32 {

// Calls the action on every mouse move over the control, and `leave` (when given) when the mouse
// leaves it, for as long as the control exists.
void WatchMouseMoves(HWND control, std::function<void()> action, std::function<void()> leave = {});

}  // namespace win32
}  // namespace inscriber

// Mouse moves over a windowed control (an edit, the list, a frame strip), reported to an action.
#pragma once

#include <windows.h>

#include <functional>

namespace inscriber {

// Calls the action on every mouse move over the control, for as long as the control exists.
void WatchMouseMoves(HWND control, std::function<void()> action);

}  // namespace inscriber

// Tab and Shift+Tab move the keyboard focus between a window's controls: in the order the window
// gives, else, as in a dialog box, in the order the controls stand.
#pragma once

#include <windows.h>

#include <vector>

namespace inscriber {
inline namespace win32 {

// The controls Tab visits in the window, in order; Tab after the last goes back to the first.
void SetTabOrder(HWND window, std::vector<HWND> controls);
void ForgetTabOrder(HWND window);

// Moves the focus to the next (with Shift, the previous) control that takes Tab stops in the
// window that holds the one the Tab key was pressed in; a word box then has its text selected.
// Returns whether the message was such a key press and was handled.
bool MoveFocusOnTab(const MSG& message);

}  // namespace win32
}  // namespace inscriber

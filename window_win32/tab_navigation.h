// Tab and Shift+Tab move the keyboard focus between a window's controls, as in a dialog box.
#pragma once

#include <windows.h>

namespace inscriber {

// Moves the focus to the next (with Shift, the previous) control that takes Tab stops in the
// window that holds the one the Tab key was pressed in; a word box then has its text selected.
// Returns whether the message was such a key press and was handled.
bool MoveFocusOnTab(const MSG& message);

}  // namespace inscriber

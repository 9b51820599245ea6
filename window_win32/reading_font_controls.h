// The reading-font choice (a drop-down list) and the status line beside it, as Win32 controls.
#pragma once

#include <windows.h>

#include <string>

#include "window_model/main_window_layout.h"

namespace inscriber {
inline namespace win32 {

// A drop-down list of the choice's items with the first one selected; its closed box is the
// place's height, its dropped list shows every item.
HWND CreateReadingFontChoice(HWND parent, PixelRect place, HFONT font);

// Moves the choice to a place at a new scale.
void PlaceReadingFontChoice(HWND choice, PixelRect place);

// The selected item of the choice.
int ChosenItem(HWND choice);

// A one-line label that ends in an ellipsis when its text is longer than it.
HWND CreateShapeStatus(HWND parent, PixelRect place, HFONT font);

}  // namespace win32
}  // namespace inscriber

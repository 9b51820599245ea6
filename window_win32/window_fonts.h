// The fonts of the windows, made from the faces of window_font_faces.h at the display's scale.
#pragma once

#include <windows.h>

#include "window_win32/display_scale.h"

namespace inscriber {
inline namespace win32 {

// Created on first use at each scale and kept for the whole run.
HFONT WindowFont(DisplayScale scale = {});
HFONT WindowBoldFont(DisplayScale scale = {});

}  // namespace win32
}  // namespace inscriber

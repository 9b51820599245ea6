// The fonts of the windows: MS Sans Serif 11 pixels high at 100 %, as on Windows, and its bold
// form; at any other scale Tahoma at the scaled height.
#pragma once

#include <windows.h>

#include "display_scale.h"

namespace inscriber {

// Created on first use at each scale and kept for the whole run.
HFONT WindowFont(DisplayScale scale = {});
HFONT WindowBoldFont(DisplayScale scale = {});

}  // namespace inscriber

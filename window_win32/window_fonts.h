// The fonts of the windows: MS Sans Serif 11 pixels high, as on Windows, and its bold form.
#pragma once

#include <windows.h>

namespace inscriber {

// Created on first use and kept for the whole run.
HFONT WindowFont();
HFONT WindowBoldFont();

}  // namespace inscriber

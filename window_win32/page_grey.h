// The grey of the site's page from the shared layout, as a Windows colour.
#pragma once

#include <windows.h>

#include "main_window_layout.h"

namespace inscriber {

inline constexpr COLORREF kPageGreyColour =
    RGB((kPageGrey >> 16) & 0xFF, (kPageGrey >> 8) & 0xFF, kPageGrey & 0xFF);

}  // namespace inscriber

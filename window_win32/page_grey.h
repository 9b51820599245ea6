// The shared layout's colours as Windows colours: the grey of the site's page and the title bars'.
#pragma once

#include <windows.h>

#include "window_model/main_window_layout.h"

namespace inscriber {
inline namespace win32 {

// A 0xRRGGBB colour of the layout as a Windows colour.
constexpr COLORREF ColourOf(unsigned rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

inline constexpr COLORREF kPageGreyColour = ColourOf(kPageGrey);

}  // namespace win32
}  // namespace inscriber

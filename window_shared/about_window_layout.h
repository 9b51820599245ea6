// Where the About window and its controls stand, for both windows.
#pragma once

#include "main_window_layout.h"

namespace inscriber {

inline constexpr PixelSize kAboutWindowSize{483, 312};
inline constexpr PixelRect kAboutBackgroundPlace{0, 0, 651, 500};  // stretched background
inline constexpr PixelRect kAboutPicturePlace{0, 0, 480, 306};     // closes the window on a click
inline constexpr PixelRect kAboutTextBoxPlace{25, 247, 417, 45};   // read-only, selectable lines

}  // namespace inscriber

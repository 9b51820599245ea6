// The About window for every front end: its size, where its pictures and its text box stand, the
// pictures it shows and the face of its text (WindowBoldFace in window_font_faces.h).
#pragma once

#include "main_window_layout.h"

namespace inscriber {

inline constexpr PixelSize kAboutWindowSize{483, 312};
inline constexpr PixelRect kAboutBackgroundPlace{0, 0, 651, 500};  // stretched background
inline constexpr PixelRect kAboutPicturePlace{0, 0, 480, 306};     // closes the window on a click
inline constexpr PixelRect kAboutTextBoxPlace{25, 247, 417, 45};   // read-only, selectable lines

// Files of window_shared/assets.
inline constexpr const char* kAboutBackgroundPicture = "about_background.png";
inline constexpr const char* kAboutPicture = "about_picture.jpg";

}  // namespace inscriber

// The About window for every front end: its size and its controls, as rows of the same kind as the
// main window's (place, picture, how it fits, pointer); its text writes in WindowBoldFace
// (window_font_faces.h).
#pragma once

#include "window_model/main_window_layout.h"

namespace inscriber {
inline namespace window_model {

inline constexpr PixelSize kAboutWindowSize{483, 312};

// Stretched over the window, behind the rest.
inline constexpr ControlPlace kAboutBackground =
    PictureRow(ControlRole::kAboutWindowBackground, "Image2", {0, 0, 651, 500},
               "about_background.png", Pointer::kOwn, PictureFit::kStretchToControl);
// Closes the window on a click.
inline constexpr ControlPlace kAboutPicture =
    PictureRow(ControlRole::kAboutWindowPicture, "Image1", {0, 0, 480, 306}, "about_picture.jpg");
// Read-only lines that can be selected and copied.
inline constexpr ControlPlace kAboutTextBox =
    ControlRow(ControlRole::kAboutWindowTextBox, "Memo1", {25, 247, 417, 45}, ControlKind::kText);

}  // namespace window_model
}  // namespace inscriber

// The fonts built into the program: Tahoma for the preview page, MS Sans Serif for the windows.
#pragma once

#include <QFont>

namespace inscriber {
inline namespace qt {

// Loads the built-in resources, registers the built-in fonts and maps the page's "arial" to
// Liberation Sans, as fontconfig does for a browser. Call once after the application object exists.
void RegisterBundledFonts();

// The font of the window and of the controls that take it (see window_font_faces.h): Qt scales
// its 11 pixels with the display.
QFont WindowFont(qreal devicePixelRatio);
QFont WindowFont();  // at the primary screen's ratio

// The bold of the window font, Tahoma Bold.
QFont WindowBoldFont();

}  // namespace qt
}  // namespace inscriber

// The fonts built into the program: Tahoma for the preview page, MS Sans Serif for the windows.
#pragma once

#include <QFont>

namespace inscriber {

// Loads the built-in resources, registers the built-in fonts and maps the page's "arial" to
// Liberation Sans, as fontconfig does for a browser. Call once after the application object exists.
void RegisterBundledFonts();

// MS Sans Serif, 11 pixels high: the font of both windows and of the controls that take it. It is
// a bitmap font drawn sharp only at its own size: on a display scaled above 100 % its glyphs would
// stay small while their spacing grows, so there Tahoma, its closest relative with outlines, takes
// its place at the same 11 pixels, which Qt scales.
QFont WindowFont(qreal devicePixelRatio);
QFont WindowFont();  // at the primary screen's ratio

// The bold of the window font: MS Sans Serif has no bold face and a bitmap font is not made bold,
// so Tahoma Bold, its closest relative, takes its place at the same 11 pixels.
QFont WindowBoldFont();

}  // namespace inscriber

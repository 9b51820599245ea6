// Creating the window fonts.
#include "window_fonts.h"

namespace inscriber {
namespace {

HFONT MakeFont(int weight) {
  // A negative height asks for the character height, 11 pixels, as a font size of 11 px does.
  return CreateFontW(-11, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                     L"MS Sans Serif");
}

}  // namespace

HFONT WindowFont() {
  static const HFONT font = MakeFont(FW_NORMAL);
  return font;
}

HFONT WindowBoldFont() {
  static const HFONT font = MakeFont(FW_BOLD);
  return font;
}

}  // namespace inscriber

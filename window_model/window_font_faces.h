// The faces the windows write their text in, for every front end to create its fonts from:
// MS Sans Serif 11 pixels high at 100 %, Tahoma, its outline relative, where a bitmap face would
// keep its 100 % glyphs at a scaled spacing, and Tahoma Bold for bold text, since a bitmap face is
// not made bold. The text controls of the layout table write in the window's face, the About
// window's text box in the bold one.
#pragma once

namespace inscriber {
inline namespace window_model {

struct FontFace {
  const char* family;
  int pixelHeight;  // the character height at 100 %
  bool bold;
};

inline constexpr int kWindowTextPixels = 11;

// The text of the controls, at 100 % or at any other display scale.
constexpr FontFace WindowFace(bool atHundredPercent) {
  return {atHundredPercent ? "MS Sans Serif" : "Tahoma", kWindowTextPixels, false};
}

// The bold text of the About window.
constexpr FontFace WindowBoldFace() {
  return {"Tahoma", kWindowTextPixels, true};
}

}  // namespace window_model
}  // namespace inscriber

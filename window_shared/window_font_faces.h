// The faces the windows write their text in, for every front end to create its fonts from:
// MS Sans Serif 11 pixels high at 100 %, Tahoma, its outline relative, where a bitmap face would
// keep its 100 % glyphs at a scaled spacing, and Tahoma Bold for bold text, since a bitmap face is
// not made bold.
#pragma once

namespace inscriber {

struct FontFace {
  const char* family;
  int pixelHeight;  // the character height at 100 %
  bool bold;
};

// The text of the controls, at 100 % or at any other display scale.
FontFace WindowFace(bool atHundredPercent);

// The bold text of the About window.
FontFace WindowBoldFace();

}  // namespace inscriber

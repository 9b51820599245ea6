// The windows' font faces.
#include "window_font_faces.h"

namespace inscriber {
namespace {

constexpr int kWindowTextPixels = 11;

}  // namespace

FontFace WindowFace(bool atHundredPercent) {
  return {atHundredPercent ? "MS Sans Serif" : "Tahoma", kWindowTextPixels, false};
}

FontFace WindowBoldFace() {
  return {"Tahoma", kWindowTextPixels, true};
}

}  // namespace inscriber

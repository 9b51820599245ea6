// Drawing, pressing and clicking a picture.
#include "window_win32/picture_control.h"

namespace inscriber {
// Draws a picture cut or stretched to its place and passes presses and left clicks to optional
// handlers.
inline namespace win32 {

PictureControl::PictureControl(PixelRect place, const EmbeddedPicture& picture, Fit fit,
                               bool handCursor)
    : GraphicControl(place), picture_(picture), fit_(fit), handCursor_(handCursor) {}

void PictureControl::Paint(HDC target) const {
  if (fit_ == Fit::kStretchToControl) {
    picture_.DrawStretched(target, LayoutPlace(), Scale());
  } else {
    picture_.DrawCut(target, LayoutPlace(), Scale());
  }
}

void PictureControl::OnButtonDown(MouseButton button) {
  if (onPress) onPress(button);
}

// Releasing the button away from the picture cancels the click. Handlers are tested first, since
// calling an empty std::function throws.
void PictureControl::OnButtonUp(MouseButton button, bool overControl) {
  if (button == MouseButton::kLeft && overControl && onClick) onClick();
}

}  // namespace win32
}  // namespace inscriber

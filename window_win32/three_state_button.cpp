// The faces and the click of the three-state picture button.
#include "window_win32/three_state_button.h"

namespace inscriber {
// Mouse events set three flags and ask the host for a repaint; the face is worked out from the
// flags only when painting.
inline namespace win32 {

ThreeStateButton::ThreeStateButton(PixelRect place, Faces faces, const GraphicControlHost& host,
                                   bool handCursor)
    : GraphicControl(place), faces_(faces), host_(host), handCursor_(handCursor) {}

const EmbeddedPicture& ThreeStateButton::CurrentFace() const {
  // Held but with the mouse outside, the button shows its passive face, and the pushed one again
  // on return.
  if (held_ && hovered_) return faces_.pushed;
  if (hovered_) return faces_.active;
  return faces_.passive;
}

void ThreeStateButton::Paint(HDC target) const {
  CurrentFace().DrawCut(target, LayoutPlace(), Scale());
}

void ThreeStateButton::Redraw() {
  host_.Invalidate(*this);
}

void ThreeStateButton::OnMouseEnter() {
  hovered_ = true;
  Redraw();
}

void ThreeStateButton::OnMouseLeave() {
  hovered_ = false;
  // Remembered until the next left press, so coming back before the release does not make a click.
  if (held_) leftWhileHeld_ = true;
  Redraw();
}

void ThreeStateButton::OnButtonDown(MouseButton button) {
  if (button != MouseButton::kLeft) return;
  held_ = true;
  leftWhileHeld_ = false;
  Redraw();
}

void ThreeStateButton::OnButtonUp(MouseButton button, bool overControl) {
  if (button != MouseButton::kLeft || !held_) return;
  held_ = false;
  Redraw();
  // Called last, with the button already released and its redraw requested.
  if (overControl && !leftWhileHeld_ && onClick) onClick();
}

}  // namespace win32
}  // namespace inscriber

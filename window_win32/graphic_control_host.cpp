// Painting the windowless controls and handing them the mouse.
#include "window_win32/graphic_control_host.h"

#include <windowsx.h>

namespace inscriber {
// Gives windowless controls painting, hit testing, hover and mouse capture. Mouse messages enter
// through HandleMouseMessage and become moves, presses and releases, which share two pointers into
// the owned controls: the hovered one and the pressed one. A press captures the mouse, so that its
// release arrives even from outside the window, and until then no other control can become
// hovered.
inline namespace win32 {
namespace {

RECT ToRect(const PixelRect& place) {
  return {place.left, place.top, place.left + place.width, place.top + place.height};
}

POINT PointOf(LPARAM lParam) {
  // The signed macros matter: under capture the mouse can be left of or above the client area,
  // where coordinates are negative.
  return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

MouseButton ButtonOf(UINT message) {
  switch (message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return MouseButton::kRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      return MouseButton::kMiddle;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
      return MouseButton::kExtra;
    default:
      return MouseButton::kLeft;
  }
}

}  // namespace

void GraphicControl::SetScale(DisplayScale scale) {
  scale_ = scale;
  // Computed from the layout place, not the last place, so that rounding does not add up over
  // several changes of scale.
  place_ = scale.Scaled(layoutPlace_);
}

bool GraphicControl::Contains(POINT point) const {
  // The right and bottom edges lie outside: a control at 10 with width 20 holds x from 10 to 29,
  // so neighbours that meet never share a point.
  return point.x >= place_.left && point.x < place_.left + place_.width && point.y >= place_.top &&
         point.y < place_.top + place_.height;
}

void GraphicControlHost::SetScale(DisplayScale scale) {
  for (const auto& control : controls_) control->SetScale(scale);
}

void GraphicControlHost::Paint(HDC target, const RECT& area) const {
  for (const auto& control : controls_) {
    const RECT place = ToRect(control->Place());
    RECT overlap{};
    if (IntersectRect(&overlap, &place, &area)) control->Paint(target);
  }
}

void GraphicControlHost::Invalidate(const GraphicControl& control) const {
  const RECT place = ToRect(control.Place());
  InvalidateRect(window_, &place, FALSE);
}

GraphicControl* GraphicControlHost::TopmostAt(POINT point) const {
  // Searched backwards, because the control added last is painted on top.
  for (auto control = controls_.rbegin(); control != controls_.rend(); ++control) {
    if ((*control)->Contains(point)) return control->get();
  }
  return nullptr;
}

bool GraphicControlHost::HandleMouseMessage(UINT message, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      MoveTo(PointOf(lParam));
      return true;
    case WM_MOUSELEAVE:
      // Windows ends the tracking when it sends this message; the next move has to ask for it
      // again.
      trackingLeave_ = false;
      if (pressed_ == nullptr) SetHovered(nullptr);
      return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
      Press(ButtonOf(message), PointOf(lParam));
      return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
      Release(ButtonOf(message), PointOf(lParam));
      return true;
    case WM_CAPTURECHANGED:
      // Capture taken away (a system move began, or a box opened): the press is over.
      if (pressed_ != nullptr && reinterpret_cast<HWND>(lParam) != window_) pressed_ = nullptr;
      return true;
    default:
      return false;
  }
}

bool GraphicControlHost::SetCursorAt(POINT client) const {
  const GraphicControl* control = TopmostAt(client);
  if (control == nullptr || !control->ShowsHandCursor()) return false;
  SetCursor(LoadCursorW(nullptr, IDC_HAND));
  return true;
}

void GraphicControlHost::MoveTo(POINT point) {
  if (!trackingLeave_) {
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window_, 0};
    trackingLeave_ = TrackMouseEvent(&track) != FALSE;
  }
  // While a button is held, only the pressed control can be under the mouse.
  if (pressed_ != nullptr) {
    SetHovered(pressed_->Contains(point) ? pressed_ : nullptr);
  } else {
    SetHovered(TopmostAt(point));
  }
  if (hovered_ != nullptr && hovered_->onMouseMove) hovered_->onMouseMove();
}

void GraphicControlHost::SetHovered(GraphicControl* control) {
  // Moves arrive constantly, but enter and leave are reported only when the control changes.
  if (control == hovered_) return;
  if (hovered_ != nullptr) {
    hovered_->OnMouseLeave();
    if (hovered_->onMouseLeave) hovered_->onMouseLeave();
  }
  hovered_ = control;
  if (hovered_ != nullptr) hovered_->OnMouseEnter();
}

void GraphicControlHost::Press(MouseButton button, POINT point) {
  if (pressed_ != nullptr) return;  // a second button while one is held
  GraphicControl* control = TopmostAt(point);
  if (control == nullptr) return;
  // Set before the handler runs, since the handler may itself end the capture, and
  // WM_CAPTURECHANGED must then find the press to clear it.
  pressed_ = control;
  pressedButton_ = button;
  SetHovered(control);
  SetCapture(window_);
  control->OnButtonDown(button);
  // The control may have handed the mouse to the system (a move by the skin), which swallows the
  // release: the press ended there.
  if (GetCapture() != window_) pressed_ = nullptr;
}

void GraphicControlHost::Release(MouseButton button, POINT point) {
  // Only the button that began the press ends it: with the left held, releasing the right changes
  // nothing.
  if (pressed_ == nullptr || button != pressedButton_) return;
  GraphicControl* control = pressed_;
  // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once, and before the control's
  // handler runs.
  pressed_ = nullptr;
  ReleaseCapture();
  control->OnButtonUp(button, control->Contains(point));
  // The mouse may have been dragged onto another control, which could not become hovered during
  // the press.
  SetHovered(TopmostAt(point));
}

}  // namespace win32
}  // namespace inscriber

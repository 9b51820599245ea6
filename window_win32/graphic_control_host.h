// Controls without a window of their own (pictures, picture buttons), drawn by the window that
// holds them in the order they were added, a later one over an earlier one, and given the mouse
// events of the window's own surface.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "window_model/main_window_layout.h"
#include "window_win32/display_scale.h"

namespace inscriber {
inline namespace win32 {

enum class MouseButton { kLeft, kRight, kMiddle, kExtra };

class GraphicControl {
 public:
  explicit GraphicControl(PixelRect layoutPlace) : layoutPlace_(layoutPlace), place_(layoutPlace) {}
  virtual ~GraphicControl() = default;

  // Where the control stands in layout pixels, and in the window's pixels at its scale.
  const PixelRect& LayoutPlace() const { return layoutPlace_; }
  const PixelRect& Place() const { return place_; }
  DisplayScale Scale() const { return scale_; }
  void SetScale(DisplayScale scale);
  bool Contains(POINT point) const;

  virtual void Paint(HDC target) const = 0;
  virtual void OnMouseEnter() {}
  virtual void OnMouseLeave() {}
  virtual void OnButtonDown(MouseButton /*button*/) {}
  // The button held since OnButtonDown is released, over the control or not.
  virtual void OnButtonUp(MouseButton /*button*/, bool /*overControl*/) {}
  virtual bool ShowsHandCursor() const { return false; }

  // Called on every mouse move over the control, and when the mouse leaves it (the hover help).
  std::function<void()> onMouseMove;
  std::function<void()> onMouseLeave;

 private:
  PixelRect layoutPlace_;
  PixelRect place_;
  DisplayScale scale_;
};

class GraphicControlHost {
 public:
  explicit GraphicControlHost(HWND window) : window_(window) {}

  template <typename Control>
  Control& Add(std::unique_ptr<Control> control) {
    Control& added = *control;
    controls_.push_back(std::move(control));
    return added;
  }

  // Places every control at the display's scale; the window is drawn anew by the caller.
  void SetScale(DisplayScale scale);
  // Draws every control that meets the area, in the order they were added.
  void Paint(HDC target, const RECT& area) const;
  void Invalidate(const GraphicControl& control) const;

  // Handles the window's mouse messages; false for any other message.
  bool HandleMouseMessage(UINT message, LPARAM lParam);
  // Sets the hand cursor over a control that wants it; false where the window's own cursor shows.
  bool SetCursorAt(POINT client) const;

 private:
  GraphicControl* TopmostAt(POINT point) const;
  void MoveTo(POINT point);
  void SetHovered(GraphicControl* control);
  void Press(MouseButton button, POINT point);
  void Release(MouseButton button, POINT point);

  HWND window_;
  std::vector<std::unique_ptr<GraphicControl>> controls_;
  GraphicControl* hovered_ = nullptr;
  GraphicControl* pressed_ = nullptr;
  MouseButton pressedButton_ = MouseButton::kLeft;
  bool trackingLeave_ = false;
};

}  // namespace win32
}  // namespace inscriber

// The three-state picture button: its passive picture normally, its active picture while the
// mouse is over it, its pushed picture while the left button is held on it; a click is a left
// press and release over it without the mouse having left it in between.
#pragma once

#include <functional>

#include "window_win32/embedded_picture.h"
#include "window_win32/graphic_control_host.h"

namespace inscriber {
inline namespace win32 {

class ThreeStateButton : public GraphicControl {
 public:
  struct Faces {
    const EmbeddedPicture& passive;
    const EmbeddedPicture& active;
    const EmbeddedPicture& pushed;
  };

  ThreeStateButton(PixelRect place, Faces faces, const GraphicControlHost& host, bool handCursor);

  void Paint(HDC target) const override;
  void OnMouseEnter() override;
  void OnMouseLeave() override;
  void OnButtonDown(MouseButton button) override;
  void OnButtonUp(MouseButton button, bool overControl) override;
  bool ShowsHandCursor() const override { return handCursor_; }

  std::function<void()> onClick;

 private:
  const EmbeddedPicture& CurrentFace() const;
  void Redraw();

  Faces faces_;
  const GraphicControlHost& host_;
  bool handCursor_;
  bool hovered_ = false;
  bool held_ = false;
  bool leftWhileHeld_ = false;
};

}  // namespace win32
}  // namespace inscriber

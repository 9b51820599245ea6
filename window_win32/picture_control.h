// A picture on the window: drawn cut to its place or stretched over it; a press of any button and
// a left click (pressed and released over it) reach its handlers.
#pragma once

#include <functional>

#include "window_model/main_window_layout.h"
#include "window_win32/embedded_picture.h"
#include "window_win32/graphic_control_host.h"

namespace inscriber {
inline namespace win32 {

class PictureControl : public GraphicControl {
 public:
  using Fit = PictureFit;

  PictureControl(PixelRect place, const EmbeddedPicture& picture, Fit fit, bool handCursor);

  void Paint(HDC target) const override;
  void OnButtonDown(MouseButton button) override;
  void OnButtonUp(MouseButton button, bool overControl) override;
  bool ShowsHandCursor() const override { return handCursor_; }

  std::function<void(MouseButton)> onPress;
  std::function<void()> onClick;

 private:
  const EmbeddedPicture& picture_;
  Fit fit_;
  bool handCursor_;
};

}  // namespace win32
}  // namespace inscriber

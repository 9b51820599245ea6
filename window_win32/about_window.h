// The About window: a borderless window with a stretched background, the About picture, which
// closes the window on a click, and three selectable, read-only lines. It is created hidden at
// start-up and shown modally, centred anew each time at the scale of the display it stands on.
#pragma once

#include <windows.h>

#include <memory>

#include "window_model/about_window_layout.h"
#include "window_win32/display_scale.h"
#include "window_win32/embedded_picture.h"
#include "window_win32/graphic_control_host.h"
#include "window_win32/window_class.h"

namespace inscriber {
inline namespace win32 {

class AboutWindow : public MessageHandler {
 public:
  explicit AboutWindow(HWND owner);
  ~AboutWindow() override;

  HWND Handle() const { return window_; }

  // Shows the window centred on the primary display; returns when it is closed. The owner takes
  // no input meanwhile.
  void ShowModal();
  void Close();

  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void SetScale(DisplayScale scale);

  HWND owner_;
  DisplayScale scale_;
  HWND window_ = nullptr;
  HWND textBox_ = nullptr;
  EmbeddedPicture background_{kAboutBackground.picture};
  EmbeddedPicture picture_{kAboutPicture.picture};
  std::unique_ptr<GraphicControlHost> pictures_;
  HBRUSH grey_ = nullptr;
  bool shown_ = false;
};

}  // namespace win32
}  // namespace inscriber

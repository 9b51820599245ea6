// A thin panel of the page's grey, without bevel or caption: the frame around the preview.
#pragma once

#include <windows.h>

#include "window_model/main_window_layout.h"
#include "window_win32/window_class.h"

namespace inscriber {
inline namespace win32 {

class FrameStrip : public MessageHandler {
 public:
  FrameStrip(HWND parent, PixelRect place);
  HWND Handle() const { return strip_; }
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  HWND strip_ = nullptr;
};

}  // namespace win32
}  // namespace inscriber

// A picture compiled into the program as an RCDATA resource (PNG or JPEG), decoded once with GDI+
// into a bitmap that GDI draws.
#pragma once

#include <windows.h>

#include "main_window_layout.h"

namespace inscriber {

class EmbeddedPicture {
 public:
  // Decodes the named resource; throws std::runtime_error when it is missing or not a picture.
  explicit EmbeddedPicture(const wchar_t* resourceName);
  ~EmbeddedPicture();
  EmbeddedPicture(const EmbeddedPicture&) = delete;
  EmbeddedPicture& operator=(const EmbeddedPicture&) = delete;

  PixelSize Size() const { return size_; }
  HBITMAP Bitmap() const { return bitmap_; }

  // Draws the picture unscaled at the control's top left, cut to the control.
  void DrawCut(HDC target, const PixelRect& control) const;
  // Draws the picture stretched over the whole control.
  void DrawStretched(HDC target, const PixelRect& control) const;

 private:
  HBITMAP bitmap_ = nullptr;
  PixelSize size_;
};

}  // namespace inscriber

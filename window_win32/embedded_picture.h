// A picture of window_model/assets compiled into the program as an RCDATA resource (PNG or JPEG)
// named after its file ("style_old.png" is STYLE_OLD_PNG), decoded once with GDI+ into a bitmap
// that GDI draws, at 100 % as it is and at any other scale smoothly resampled.
#pragma once

#include <windows.h>

#include <string_view>

#include "window_model/main_window_layout.h"
#include "window_win32/display_scale.h"

namespace inscriber {
inline namespace win32 {

class EmbeddedPicture {
 public:
  // Decodes the picture file's resource; throws std::runtime_error when it is missing or not a
  // picture.
  explicit EmbeddedPicture(std::string_view pictureFile);
  ~EmbeddedPicture();
  EmbeddedPicture(const EmbeddedPicture&) = delete;
  EmbeddedPicture& operator=(const EmbeddedPicture&) = delete;

  PixelSize Size() const { return size_; }
  HBITMAP Bitmap() const { return bitmap_; }

  // Draws the picture at the control's top left, cut to the control; the control's place is in
  // layout pixels, and picture and place are drawn at the display's scale.
  void DrawCut(HDC target, const PixelRect& control, DisplayScale scale) const;
  // Draws the picture stretched over the whole control.
  void DrawStretched(HDC target, const PixelRect& control, DisplayScale scale) const;

 private:
  // The picture at the scale: the decoded bitmap itself at 100 %, else a resampled copy kept for
  // the last scale asked.
  HBITMAP BitmapAt(DisplayScale scale) const;

  HBITMAP bitmap_ = nullptr;
  PixelSize size_;
  mutable HBITMAP scaledBitmap_ = nullptr;
  mutable DisplayScale scaledFor_;
};

}  // namespace win32
}  // namespace inscriber

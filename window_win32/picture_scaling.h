// Pictures resampled smoothly for a scaled display, with GDI+'s high-quality bicubic filter.
#pragma once

#include <windows.h>

#include "window_model/main_window_layout.h"

namespace inscriber {
inline namespace win32 {

// GDI+ is started once, the first time a picture needs it, and left running until the end; throws
// std::runtime_error when it does not start.
void StartGdiplusOnce();

// A new bitmap of the given size holding the whole source picture; the caller deletes it. The
// picture's edge pixels are repeated outwards while resampling, so its border stays opaque.
HBITMAP ResampledBitmap(HBITMAP source, PixelSize size);

}  // namespace win32
}  // namespace inscriber

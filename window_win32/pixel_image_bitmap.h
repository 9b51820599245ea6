// A made picture (0xRRGGBB pixels) turned into an opaque 32-bit GDI bitmap, as an image list takes
// it.
#pragma once

#include <windows.h>

#include "window_model/style_list_items.h"

namespace inscriber {
inline namespace win32 {

// A new top-down 32-bit bitmap of the image, every pixel fully opaque; the caller deletes it.
// Throws std::runtime_error when the system gives no bitmap.
HBITMAP BitmapOfPixelImage(const PixelImage& image);

}  // namespace win32
}  // namespace inscriber

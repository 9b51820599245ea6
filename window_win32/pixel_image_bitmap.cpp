// Copying the image's pixels into a DIB section.
#include "window_win32/pixel_image_bitmap.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace inscriber {
inline namespace win32 {

HBITMAP BitmapOfPixelImage(const PixelImage& image) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = image.width;
  info.bmiHeader.biHeight = -image.height;  // top row first, as the image keeps them
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr) throw std::runtime_error("style picture not made");
  // A 32-bit DIB pixel is 0xAARRGGBB in memory order B, G, R, A: the image's value with an opaque
  // alpha, so that an image list that honours alpha still shows the whole picture.
  constexpr std::uint32_t kOpaque = 0xFF000000;
  const std::size_t count =
      std::min(image.pixels.size(),
               static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  std::transform(image.pixels.begin(), image.pixels.begin() + static_cast<std::ptrdiff_t>(count),
                 static_cast<std::uint32_t*>(bits),
                 [](std::uint32_t rgb) { return (rgb & 0xFFFFFF) | kOpaque; });
  return bitmap;
}

}  // namespace win32
}  // namespace inscriber

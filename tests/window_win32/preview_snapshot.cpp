// Draws a page file as the Windows window's preview shows it, at the preview's size, into a BMP
// file: the picture that is compared with a browser's.
// Usage: preview_snapshot.exe <page file> <picture.bmp>
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "window_model/main_window_layout.h"
#include "window_win32/bundled_fonts.h"
#include "window_win32/preview_view.h"
#include "window_win32/window_class.h"

namespace {

class Holder : public inscriber::MessageHandler {
 public:
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    return DefWindowProcW(window, message, wParam, lParam);
  }
};

bool WriteBmp(const wchar_t* path, HDC dc, HBITMAP bitmap, int width, int height) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  const int stride = (width * 3 + 3) / 4 * 4;
  std::vector<char> pixels(static_cast<std::size_t>(stride * height));
  GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), pixels.data(),
            reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(header);
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof(file));
  out.write(reinterpret_cast<const char*>(&header), sizeof(header));
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  return static_cast<bool>(out);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fputs("usage: preview_snapshot <page file> <picture.bmp>\n", stderr);
    return 2;
  }
  inscriber::RegisterBundledFonts();
  const inscriber::PixelRect place = inscriber::PlaceOf(inscriber::ControlRole::kPreview);
  Holder holder;
  HWND parent = inscriber::CreateHandledWindow(
      holder, {L"PreviewSnapshotHolder", WS_POPUP, 0, nullptr, {0, 0, place.width, place.height}});
  inscriber::PreviewView view(parent, {0, 0, place.width, place.height});
  view.ShowPage(argv[1], inscriber::PageLettering::kTahomaRows);

  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, place.width, place.height);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  view.PaintTo(dc);
  SelectObject(dc, previous);
  const bool written = WriteBmp(argv[2], dc, bitmap, place.width, place.height);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  DestroyWindow(parent);
  return written ? 0 : 1;
}

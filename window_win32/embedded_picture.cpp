// Decoding the pictures with the flat GDI+ interface and drawing them with GDI.
#include "embedded_picture.h"

// GDI+ needs the COM declarations that the lean Windows header leaves out.
#include <objidl.h>
// (kept apart so that sorting keeps it first)
#include <gdiplus.h>
#include <shlwapi.h>

#include <algorithm>
#include <stdexcept>

namespace inscriber {
namespace {

// GDI+ is started once, the first time a picture is decoded, and left running until the end.
void StartGdiplusOnce() {
  static const bool started = [] {
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }();
  if (!started) throw std::runtime_error("GDI+ did not start");
}

struct ResourceBytes {
  const void* data = nullptr;
  DWORD size = 0;
};

ResourceBytes FindResourceBytes(const wchar_t* name) {
  const HMODULE module = GetModuleHandleW(nullptr);
  HRSRC resource = FindResourceW(module, name, MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (resource == nullptr) throw std::runtime_error("picture resource missing");
  HGLOBAL loaded = LoadResource(module, resource);
  return {LockResource(loaded), SizeofResource(module, resource)};
}

HBITMAP Decode(const ResourceBytes& bytes) {
  IStream* stream = SHCreateMemStream(static_cast<const BYTE*>(bytes.data), bytes.size);
  if (stream == nullptr) throw std::runtime_error("picture stream not created");
  Gdiplus::GpBitmap* decoded = nullptr;
  const Gdiplus::Status status = Gdiplus::DllExports::GdipCreateBitmapFromStream(stream, &decoded);
  HBITMAP bitmap = nullptr;
  if (status == Gdiplus::Ok) {
    Gdiplus::DllExports::GdipCreateHBITMAPFromBitmap(decoded, &bitmap, 0xFFFFFFFF);
    Gdiplus::DllExports::GdipDisposeImage(decoded);
  }
  stream->Release();
  if (bitmap == nullptr) throw std::runtime_error("picture not decoded");
  return bitmap;
}

// Selects the picture into a memory device context for the length of a draw.
class PictureSource {
 public:
  PictureSource(HDC target, HBITMAP bitmap)
      : dc_(CreateCompatibleDC(target)), previous_(SelectObject(dc_, bitmap)) {}
  ~PictureSource() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  PictureSource(const PictureSource&) = delete;
  PictureSource& operator=(const PictureSource&) = delete;
  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace

EmbeddedPicture::EmbeddedPicture(const wchar_t* resourceName) {
  StartGdiplusOnce();
  bitmap_ = Decode(FindResourceBytes(resourceName));
  BITMAP info{};
  GetObjectW(bitmap_, sizeof(info), &info);
  size_ = {info.bmWidth, info.bmHeight};
}

EmbeddedPicture::~EmbeddedPicture() {
  DeleteObject(bitmap_);
}

void EmbeddedPicture::DrawCut(HDC target, const PixelRect& control) const {
  const PictureSource source(target, bitmap_);
  BitBlt(target, control.left, control.top, std::min(control.width, size_.width),
         std::min(control.height, size_.height), source.dc(), 0, 0, SRCCOPY);
}

void EmbeddedPicture::DrawStretched(HDC target, const PixelRect& control) const {
  const PictureSource source(target, bitmap_);
  SetStretchBltMode(target, COLORONCOLOR);
  StretchBlt(target, control.left, control.top, control.width, control.height, source.dc(), 0, 0,
             size_.width, size_.height, SRCCOPY);
}

}  // namespace inscriber

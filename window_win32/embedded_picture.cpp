// Decoding the pictures with the flat GDI+ interface and drawing them with GDI.
#include "window_win32/embedded_picture.h"

// GDI+ needs the COM declarations that the lean Windows header leaves out.
#include <objidl.h>
// (kept apart so that sorting keeps it first)
#include <gdiplus.h>
#include <shlwapi.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "window_win32/picture_scaling.h"

namespace inscriber {
// Loads a picture from the program's resources and paints it with GDI. Construction runs the whole
// loading path: the file name becomes a resource name, the resource's bytes are wrapped in a
// stream, GDI+ decodes them, and the bitmap's size is read back. Each draw fetches the bitmap for
// the asked scale, resampling on demand, selects it into a short-lived memory device context and
// copies it to the target. Loading fails with an exception.
inline namespace win32 {
namespace {

struct ResourceBytes {
  const void* data = nullptr;
  DWORD size = 0;
};

// The resource script names each picture's resource after its file: "style_old.png" is
// STYLE_OLD_PNG.
std::wstring ResourceNameOf(std::string_view pictureFile) {
  std::wstring name;
  for (const char character : pictureFile) {
    // The cast to unsigned char comes first because toupper is undefined for negative values,
    // which a plain char can hold.
    name += character == '.'
                ? L'_'
                : static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(character)));
  }
  return name;
}

ResourceBytes FindResourceBytes(std::string_view pictureFile) {
  const HMODULE module = GetModuleHandleW(nullptr);
  HRSRC resource = FindResourceW(module, ResourceNameOf(pictureFile).c_str(),
                                 MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (resource == nullptr) throw std::runtime_error("picture resource missing");
  HGLOBAL loaded = LoadResource(module, resource);
  // A resource stays in memory as long as its module is loaded, so the pointer is neither copied
  // nor freed.
  return {LockResource(loaded), SizeofResource(module, resource)};
}

HBITMAP Decode(const ResourceBytes& bytes) {
  IStream* stream = SHCreateMemStream(static_cast<const BYTE*>(bytes.data), bytes.size);
  if (stream == nullptr) throw std::runtime_error("picture stream not created");
  Gdiplus::GpBitmap* decoded = nullptr;
  const Gdiplus::Status status = Gdiplus::DllExports::GdipCreateBitmapFromStream(stream, &decoded);
  // Starts as null, so that one test after the clean-up covers both a failed decode and a failed
  // conversion.
  HBITMAP bitmap = nullptr;
  if (status == Gdiplus::Ok) {
    Gdiplus::DllExports::GdipCreateHBITMAPFromBitmap(decoded, &bitmap, 0xFFFFFFFF);
    Gdiplus::DllExports::GdipDisposeImage(decoded);
  }
  // Released before the test below, so that throwing leaks no stream.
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
    // GDI will not delete a bitmap that is still selected into a device context, so the previous
    // object goes back first.
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  PictureSource(const PictureSource&) = delete;
  PictureSource& operator=(const PictureSource&) = delete;
  HDC dc() const { return dc_; }

 private:
  // Declared before previous_: members are initialised in this order, and SelectObject needs the
  // finished context.
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace

EmbeddedPicture::EmbeddedPicture(std::string_view pictureFile) {
  // GDI+ must be running before the first decode.
  StartGdiplusOnce();
  bitmap_ = Decode(FindResourceBytes(pictureFile));
  BITMAP info{};
  GetObjectW(bitmap_, sizeof(info), &info);
  size_ = {info.bmWidth, info.bmHeight};
}

EmbeddedPicture::~EmbeddedPicture() {
  DeleteObject(bitmap_);
  if (scaledBitmap_ != nullptr) DeleteObject(scaledBitmap_);
}

HBITMAP EmbeddedPicture::BitmapAt(DisplayScale scale) const {
  if (scale.IsLayoutScale()) return bitmap_;
  if (scaledBitmap_ == nullptr || scaledFor_ != scale) {
    // The new copy is made before the old one is deleted: should resampling throw, the cached
    // bitmap and its scale still match.
    HBITMAP resampled = ResampledBitmap(bitmap_, scale.Scaled(size_));
    if (scaledBitmap_ != nullptr) DeleteObject(scaledBitmap_);
    scaledBitmap_ = resampled;
    scaledFor_ = scale;
  }
  return scaledBitmap_;
}

void EmbeddedPicture::DrawCut(HDC target, const PixelRect& control, DisplayScale scale) const {
  const PictureSource source(target, BitmapAt(scale));
  // The cut is made in layout pixels and scaled afterwards: an 80 by 60 picture in a 100 by 40
  // control at 0, 0 shows 80 by 40, which is 120 by 60 at 144 dpi.
  const PixelRect shown =
      scale.Scaled(PixelRect{control.left, control.top, std::min(control.width, size_.width),
                             std::min(control.height, size_.height)});
  BitBlt(target, shown.left, shown.top, shown.width, shown.height, source.dc(), 0, 0, SRCCOPY);
}

void EmbeddedPicture::DrawStretched(HDC target, const PixelRect& control,
                                    DisplayScale scale) const {
  const PictureSource source(target, BitmapAt(scale));
  const PixelRect shown = scale.Scaled(control);
  // The same size that BitmapAt resamples to, so the source rectangle covers the whole bitmap.
  const PixelSize pictureSize = scale.Scaled(size_);
  // The default mode merges dropped rows and columns by a bitwise AND, which spoils colours; this
  // one just drops them.
  SetStretchBltMode(target, COLORONCOLOR);
  StretchBlt(target, shown.left, shown.top, shown.width, shown.height, source.dc(), 0, 0,
             pictureSize.width, pictureSize.height, SRCCOPY);
}

}  // namespace win32
}  // namespace inscriber

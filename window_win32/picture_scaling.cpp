// Resampling pictures with the flat GDI+ interface.
#include "window_win32/picture_scaling.h"

// GDI+ needs the COM declarations that the lean Windows header leaves out.
#include <objidl.h>
// (kept apart so that sorting keeps it first)
#include <gdiplus.h>

#include <stdexcept>

namespace inscriber {
// Makes resized copies of GDI bitmaps by drawing them through GDI+ into a 32-bit surface and
// converting that back. ResampledBitmap starts GDI+ itself, so callers need no set-up.
inline namespace win32 {

void StartGdiplusOnce() {
  // The static is initialised once, even with several threads calling; a failed start is
  // remembered, so later calls throw without trying again.
  static const bool started = [] {
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }();
  if (!started) throw std::runtime_error("GDI+ did not start");
}

HBITMAP ResampledBitmap(HBITMAP source, PixelSize size) {
  using namespace Gdiplus::DllExports;
  StartGdiplusOnce();
  BITMAP info{};
  GetObjectW(source, sizeof(info), &info);
  Gdiplus::GpBitmap* original = nullptr;
  Gdiplus::GpBitmap* resampled = nullptr;
  Gdiplus::GpGraphics* graphics = nullptr;
  Gdiplus::GpImageAttributes* edges = nullptr;
  HBITMAP result = nullptr;
  // The chain stops at the first failure, leaving the later pointers null; the null tests below
  // then free just what was made.
  if (GdipCreateBitmapFromHBITMAP(source, nullptr, &original) == Gdiplus::Ok &&
      GdipCreateBitmapFromScan0(size.width, size.height, 0, PixelFormat32bppARGB, nullptr,
                                &resampled) == Gdiplus::Ok &&
      GdipGetImageGraphicsContext(resampled, &graphics) == Gdiplus::Ok &&
      GdipCreateImageAttributes(&edges) == Gdiplus::Ok) {
    GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeHighQualityBicubic);
    GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHalf);
    // Mirrors the picture beyond its borders, so the filter does not blend edge pixels with
    // transparency.
    GdipSetImageAttributesWrapMode(edges, Gdiplus::WrapModeTileFlipXY, 0, FALSE);
    GdipDrawImageRectRectI(graphics, original, 0, 0, size.width, size.height, 0, 0, info.bmWidth,
                           info.bmHeight, Gdiplus::UnitPixel, edges, nullptr, nullptr);
    GdipCreateHBITMAPFromBitmap(resampled, &result, 0xFFFFFFFF);
  }
  if (edges != nullptr) GdipDisposeImageAttributes(edges);
  if (graphics != nullptr) GdipDeleteGraphics(graphics);
  if (resampled != nullptr) GdipDisposeImage(resampled);
  if (original != nullptr) GdipDisposeImage(original);
  // Thrown after the clean-up, so a failure leaks none of the GDI+ objects.
  if (result == nullptr) throw std::runtime_error("picture not resampled");
  return result;
}

}  // namespace win32
}  // namespace inscriber

// The display's scale: the window's places, given in 96-dpi pixels, turned into the pixels of a
// display of some other dpi, and the dpi a window or the system stands at now.
#pragma once

#include <windows.h>

#include "window_model/main_window_layout.h"

namespace inscriber {
inline namespace win32 {

class DisplayScale {
 public:
  static constexpr int kLayoutDpi = 96;

  constexpr DisplayScale() = default;
  explicit constexpr DisplayScale(int dpi) : dpi_(dpi > 0 ? dpi : kLayoutDpi) {}

  int Dpi() const { return dpi_; }
  bool IsLayoutScale() const { return dpi_ == kLayoutDpi; }

  // A length of the layout in the display's pixels, rounded to the nearest.
  int Scaled(int length) const { return MulDiv(length, dpi_, kLayoutDpi); }
  PixelSize Scaled(PixelSize size) const { return {Scaled(size.width), Scaled(size.height)}; }
  // Both edges are scaled, so that controls that meet at 100 % still meet at any scale.
  PixelRect Scaled(PixelRect place) const;

  friend bool operator==(const DisplayScale&, const DisplayScale&) = default;

 private:
  int dpi_ = kLayoutDpi;
};

// The dpi of the display the window stands on; the system's dpi where Windows cannot tell (before
// Windows 10 1607).
DisplayScale ScaleOfWindow(HWND window);
// The dpi of the primary display, for a window not yet made.
DisplayScale SystemScale();

// WM_DPICHANGED, sent when the window moves to a display of another scale or the display's scale
// changes: the new scale it carries, and the place Windows suggests, taken by the window.
DisplayScale ScaleOfDpiChange(WPARAM wParam);
// The program is built for Windows 7, whose headers lack the later message.
inline constexpr UINT kGetDpiScaledSizeMessage = 0x02E4;
void TakeSuggestedPlace(HWND window, LPARAM lParam);
// WM_GETDPISCALEDSIZE (Windows 10 1703), asked before it: the window's size at the new scale, given
// exactly, so that the suggested place has the layout's size and no pixel more or less.
void AnswerScaledSize(WPARAM wParam, LPARAM lParam, PixelSize layoutSize);

}  // namespace win32
}  // namespace inscriber

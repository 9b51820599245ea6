// The display's dpi, asked of Windows 10 1607 and later by the functions it has, found at run time
// so that the program still starts on Windows 7, and of the screen's device context before that.
#include "window_win32/display_scale.h"

namespace inscriber {
inline namespace win32 {
namespace {

using DpiForWindowFunction = UINT(WINAPI*)(HWND);
using DpiForSystemFunction = UINT(WINAPI*)();

template <typename Function>
Function User32Function(const char* name) {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  // The exported function's type is known from its documentation.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

}  // namespace

PixelRect DisplayScale::Scaled(PixelRect place) const {
  const int left = Scaled(place.left);
  const int top = Scaled(place.top);
  return {left, top, Scaled(place.left + place.width) - left,
          Scaled(place.top + place.height) - top};
}

DisplayScale ScaleOfWindow(HWND window) {
  static const auto dpiForWindow = User32Function<DpiForWindowFunction>("GetDpiForWindow");
  if (dpiForWindow != nullptr && window != nullptr) {
    return DisplayScale(static_cast<int>(dpiForWindow(window)));
  }
  return SystemScale();
}

DisplayScale SystemScale() {
  static const auto dpiForSystem = User32Function<DpiForSystemFunction>("GetDpiForSystem");
  if (dpiForSystem != nullptr) return DisplayScale(static_cast<int>(dpiForSystem()));
  return DisplayScale(ScreenDpi());
}

DisplayScale ScaleOfDpiChange(WPARAM wParam) {
  return DisplayScale(LOWORD(wParam));
}

void TakeSuggestedPlace(HWND window, LPARAM lParam) {
  const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
  SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
               suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void AnswerScaledSize(WPARAM wParam, LPARAM lParam, PixelSize layoutSize) {
  const PixelSize scaled = ScaleOfDpiChange(wParam).Scaled(layoutSize);
  *reinterpret_cast<SIZE*>(lParam) = {scaled.width, scaled.height};
}

}  // namespace win32
}  // namespace inscriber

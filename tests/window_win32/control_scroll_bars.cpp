// Prints which scroll bars the control that stands at a point of a running program's window has
// ("horizontal", "vertical", one a line): what the display-scale script reads of the style list.
// Usage: control_scroll_bars.exe <window class> <x> <y>   (client coordinates of that window)
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::fputs("usage: control_scroll_bars <window class> <x> <y>\n", stderr);
    return 2;
  }
  HWND window = FindWindowW(argv[1], nullptr);
  if (window == nullptr) {
    std::fputs("control_scroll_bars: no such window\n", stderr);
    return 1;
  }
  const POINT point{std::wcstol(argv[2], nullptr, 10), std::wcstol(argv[3], nullptr, 10)};
  HWND control = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE);
  if (control == nullptr || control == window) {
    std::fputs("control_scroll_bars: no control there\n", stderr);
    return 1;
  }
  // A window draws a scroll bar exactly when its style carries it; the style is read across
  // processes, unlike the bars' own state.
  const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
  if ((style & WS_HSCROLL) != 0) std::puts("horizontal");
  if ((style & WS_VSCROLL) != 0) std::puts("vertical");
  return 0;
}

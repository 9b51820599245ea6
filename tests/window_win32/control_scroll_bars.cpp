// Prints which scroll bars the control that stands at a point of a running program's window has
// ("horizontal", "vertical", one a line): what the display-scale script reads of the style list.
// Usage: control_scroll_bars.exe <window class> <x> <y>   (client coordinates of that window)
#include <windows.h>

#include <cstdio>

#include "tests/window_win32/window_probe.h"

int wmain(int argc, wchar_t** argv) {
  const char* probe = "control_scroll_bars";
  HWND window = window_probe::WindowOnCommandLine(
      probe, "control_scroll_bars <window class> <x> <y>", argc, argv, 3);
  HWND control = window_probe::ControlAtPointOnCommandLine(probe, window, argv);
  // A window draws a scroll bar exactly when its style carries it; the style is read across
  // processes, unlike the bars' own state.
  const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
  if ((style & WS_HSCROLL) != 0) std::puts("horizontal");
  if ((style & WS_VSCROLL) != 0) std::puts("vertical");
  return 0;
}

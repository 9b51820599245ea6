// Prints the place of the control that has the keyboard focus in a running program's window, as
// "x y width height" in that window's client coordinates: what the scenario reads as the focus.
// Usage: focused_control.exe <window class>
#include <windows.h>

#include <cstdio>

#include "tests/window_win32/window_probe.h"

int wmain(int argc, wchar_t** argv) {
  const char* probe = "focused_control";
  HWND window =
      window_probe::WindowOnCommandLine(probe, "focused_control <window class>", argc, argv, 1);
  // The focus belongs to the thread of the window's message loop, read across processes.
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ||
      info.hwndFocus == nullptr || !IsChild(window, info.hwndFocus)) {
    window_probe::GiveUp(probe, "no control of the window has the focus", 1);
  }
  RECT place{};
  GetWindowRect(info.hwndFocus, &place);
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&place), 2);
  std::printf("%ld %ld %ld %ld\n", place.left, place.top, place.right - place.left,
              place.bottom - place.top);
  return 0;
}

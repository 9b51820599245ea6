// Prints the place of the control that has the keyboard focus in a running program's window, as
// "x y width height" in that window's client coordinates: what the scenario reads as the focus.
// Usage: focused_control.exe <window class>
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: focused_control <window class>\n", stderr);
    return 2;
  }
  HWND window = FindWindowW(argv[1], nullptr);
  if (window == nullptr) {
    std::fputs("focused_control: no such window\n", stderr);
    return 1;
  }
  // The focus belongs to the thread of the window's message loop, read across processes.
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ||
      info.hwndFocus == nullptr || !IsChild(window, info.hwndFocus)) {
    std::fputs("focused_control: no control of the window has the focus\n", stderr);
    return 1;
  }
  RECT place{};
  GetWindowRect(info.hwndFocus, &place);
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&place), 2);
  std::printf("%ld %ld %ld %ld\n", place.left, place.top, place.right - place.left,
              place.bottom - place.top);
  return 0;
}

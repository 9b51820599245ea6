// What the probes of a running program's window share: reading their command line, finding the
// window by its class and the control at a point of it, and giving up with a word on stderr.
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace window_probe {

// Ends the probe: status 2 for a wrong command line, 1 for a window or control that is not there.
[[noreturn]] inline void GiveUp(const char* probe, const char* why, int status) {
  std::fprintf(stderr, "%s: %s\n", probe, why);
  std::exit(status);
}

// The window of the class that the command line names first; `usage` is said when the command
// line does not hold exactly `words` words after the program's name.
inline HWND WindowOnCommandLine(const char* probe, const char* usage, int argc, wchar_t** argv,
                                int words) {
  if (argc != words + 1) GiveUp("usage", usage, 2);
  HWND window = FindWindowW(argv[1], nullptr);
  if (window == nullptr) GiveUp(probe, "no such window", 1);
  return window;
}

// The control standing at the point "x y" (the window's client coordinates) that follows the
// window's class on the command line.
inline HWND ControlAtPointOnCommandLine(const char* probe, HWND window, wchar_t** argv) {
  const POINT point{std::wcstol(argv[2], nullptr, 10), std::wcstol(argv[3], nullptr, 10)};
  HWND control = ChildWindowFromPointEx(window, point, CWP_SKIPINVISIBLE);
  if (control == nullptr || control == window) GiveUp(probe, "no control there", 1);
  return control;
}

}  // namespace window_probe

// Measures the Windows window with one long word: how long the Run click's own work takes, the
// longest time the window's thread does not answer until the result is shown (a long word renders
// on the worker thread), the time to the painted result, how long the preview takes to paint its
// last column, and the memory at the peak.
// Usage: long_word_window.exe <standard|old> <letters>   (under wine and Xvfb, see
// long_words_window.sh)
#include <windows.h>
// The common controls' declarations build on the Windows types above.
#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <string>

#include "window_model/main_window_layout.h"
#include "window_win32/bundled_fonts.h"
#include "window_win32/error_reporting.h"
#include "window_win32/main_window.h"

namespace {

using Clock = std::chrono::steady_clock;

long long MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

HWND ControlOf(HWND window, inscriber::ControlRole role) {
  const inscriber::PixelRect place = inscriber::PlaceOf(role);
  return ChildWindowFromPointEx(
      window, {place.left + place.width / 2, place.top + place.height / 2}, CWP_SKIPINVISIBLE);
}

void PaintNow(HWND control) {
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Answers the window's messages until the run is over, as the program's message loop does, and
// gives the longest time between two looks at the queue.
long long AnswerUntilRunDone(const inscriber::MainWindow& window) {
  long long longestGap = 0;
  Clock::time_point looked = Clock::now();
  while (window.Rendering()) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    longestGap = std::max(longestGap, MillisecondsSince(looked));
    looked = Clock::now();
  }
  return longestGap;
}

long PeakMegabytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
  return static_cast<long>(counters.PeakWorkingSetSize / 1000000);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fputs("usage: long_word_window <standard|old> <letters>\n", stderr);
    return 2;
  }
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  inscriber::RegisterBundledFonts();
  const bool old = std::wcscmp(argv[1], L"old") == 0;
  const auto letters = static_cast<std::size_t>(std::wcstol(argv[2], nullptr, 10));
  std::wstring word;
  while (word.size() < letters) word += L"Пример0ёЖ";
  word.resize(letters);

  const std::filesystem::path folder = std::filesystem::temp_directory_path() / L"long_word_window";
  std::filesystem::create_directories(folder);
  inscriber::MessageBoxErrorReporter errors;
  inscriber::MainWindow window(folder, errors);
  window.Start();
  HWND main = FindWindowW(L"InscriberMain", nullptr);
  HWND wordBox = ControlOf(main, inscriber::ControlRole::kWordBox);
  HWND list = ControlOf(main, inscriber::ControlRole::kStyleList);
  HWND preview = ControlOf(main, inscriber::ControlRole::kPreview);
  ListView_SetItemState(list, old ? 1 : 0, LVIS_SELECTED, LVIS_SELECTED);
  if (!old) ListView_SetItemState(list, 1, 0, LVIS_SELECTED);
  SetWindowTextW(wordBox, word.c_str());

  const Clock::time_point clicked = Clock::now();
  window.RunSelectedStyle();
  const long long run = MillisecondsSince(clicked);
  const long long longestGap = std::max(run, AnswerUntilRunDone(window));
  PaintNow(preview);
  const long long result = MillisecondsSince(clicked);

  const Clock::time_point scrolled = Clock::now();
  SendMessageW(preview, WM_HSCROLL, SB_BOTTOM, 0);
  PaintNow(preview);
  const long long lastColumn = MillisecondsSince(scrolled);
  SCROLLINFO bar{sizeof(bar), SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(preview, SB_HORZ, &bar);

  std::printf("| %zu | %ls | %lld | %lld | %lld | %lld | %d | %ld |\n", letters, argv[1], run,
              longestGap, result, lastColumn, bar.nMax + 1, PeakMegabytes());
  std::filesystem::remove_all(folder);
  return 0;
}

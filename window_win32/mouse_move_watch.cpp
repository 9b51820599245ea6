// A subclass of the control that sees its mouse moves before the control does.
#include "mouse_move_watch.h"

#include <commctrl.h>

namespace inscriber {
namespace {

constexpr UINT_PTR kWatchId = 0x4D4D;  // one watch per control

LRESULT CALLBACK SeeMouseMove(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                              UINT_PTR /*id*/, DWORD_PTR data) {
  auto* action = reinterpret_cast<std::function<void()>*>(data);
  if (message == WM_MOUSEMOVE) (*action)();
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(control, SeeMouseMove, kWatchId);
    delete action;
  }
  return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

void WatchMouseMoves(HWND control, std::function<void()> action) {
  auto* kept = new std::function<void()>(std::move(action));
  SetWindowSubclass(control, SeeMouseMove, kWatchId, reinterpret_cast<DWORD_PTR>(kept));
}

}  // namespace inscriber

// A subclass of the control that sees its mouse moves before the control does.
#include "window_win32/mouse_move_watch.h"

#include <commctrl.h>

namespace inscriber {
inline namespace win32 {
namespace {

constexpr UINT_PTR kWatchId = 0x4D4D;  // one watch per control

struct Watch {
  std::function<void()> move;
  std::function<void()> leave;
};

LRESULT CALLBACK SeeMouseMove(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                              UINT_PTR /*id*/, DWORD_PTR data) {
  auto* watch = reinterpret_cast<Watch*>(data);
  if (message == WM_MOUSEMOVE) {
    if (watch->leave) {
      TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, control, 0};
      TrackMouseEvent(&track);
    }
    watch->move();
  }
  if (message == WM_MOUSELEAVE && watch->leave) watch->leave();
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(control, SeeMouseMove, kWatchId);
    delete watch;
  }
  return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

void WatchMouseMoves(HWND control, std::function<void()> action, std::function<void()> leave) {
  auto* kept = new Watch{std::move(action), std::move(leave)};
  SetWindowSubclass(control, SeeMouseMove, kWatchId, reinterpret_cast<DWORD_PTR>(kept));
}

}  // namespace win32
}  // namespace inscriber

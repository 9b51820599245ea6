// Tab and Shift+Tab move the keyboard focus between a window's controls.
#include "window_win32/tab_navigation.h"

#include <algorithm>
#include <map>

namespace inscriber {
inline namespace win32 {
namespace {

std::map<HWND, std::vector<HWND>>& TabOrders() {
  static std::map<HWND, std::vector<HWND>> orders;
  return orders;
}

// The control after (or before) the one that holds the focus, in the window's own order; nullptr
// when the window has none or the focus is in none of its controls.
HWND NextInOrder(HWND window, HWND focused, bool backwards) {
  const auto order = TabOrders().find(window);
  if (order == TabOrders().end() || order->second.empty()) return nullptr;
  const std::vector<HWND>& controls = order->second;
  for (HWND control = focused; control != nullptr && control != window;
       control = GetParent(control)) {
    const auto at = std::find(controls.begin(), controls.end(), control);
    if (at == controls.end()) continue;
    const auto count = static_cast<std::ptrdiff_t>(controls.size());
    const std::ptrdiff_t index = at - controls.begin();
    return controls[static_cast<std::size_t>((index + (backwards ? count - 1 : 1)) % count)];
  }
  return nullptr;
}

}  // namespace

void SetTabOrder(HWND window, std::vector<HWND> controls) {
  TabOrders()[window] = std::move(controls);
}

void ForgetTabOrder(HWND window) {
  TabOrders().erase(window);
}

bool MoveFocusOnTab(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  HWND window = GetAncestor(message.hwnd, GA_ROOT);
  if (window == nullptr || window == message.hwnd) return false;
  const bool backwards = GetKeyState(VK_SHIFT) < 0;
  HWND next = NextInOrder(window, message.hwnd, backwards);
  if (next == nullptr) next = GetNextDlgTabItem(window, message.hwnd, backwards ? TRUE : FALSE);
  if (next == nullptr || next == message.hwnd) return false;
  SetFocus(next);
  if ((SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
    SendMessageW(next, EM_SETSEL, 0, -1);
  }
  return true;
}

}  // namespace win32
}  // namespace inscriber

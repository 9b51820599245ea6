// Tab and Shift+Tab move the keyboard focus between a window's controls, as in a dialog box.
#include "tab_navigation.h"

namespace inscriber {

bool MoveFocusOnTab(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  HWND window = GetAncestor(message.hwnd, GA_ROOT);
  if (window == nullptr || window == message.hwnd) return false;
  const bool backwards = GetKeyState(VK_SHIFT) < 0;
  HWND next = GetNextDlgTabItem(window, message.hwnd, backwards ? TRUE : FALSE);
  if (next == nullptr || next == message.hwnd) return false;
  SetFocus(next);
  if ((SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
    SendMessageW(next, EM_SETSEL, 0, -1);
  }
  return true;
}

}  // namespace inscriber

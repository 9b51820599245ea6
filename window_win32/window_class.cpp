// One window procedure for all of the program's own classes: it hands each message to the object
// stored with the window.
#include "window_win32/window_class.h"

#include <stdexcept>

namespace inscriber {
// Ties a C++ object to a window: its address travels through the creation parameter into the
// window's user data, where the shared procedure looks it up for each message. The handler is not
// owned here and must outlive the window.
inline namespace win32 {
namespace {

LRESULT CALLBACK RouteMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* handler = reinterpret_cast<MessageHandler*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages sent ahead of WM_NCCREATE, such as WM_GETMINMAXINFO, find no handler yet and get the
  // default treatment.
  if (handler == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  // Cleared before the final call, so nothing reaches the handler through this window afterwards;
  // the local pointer still delivers WM_NCDESTROY.
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  return handler->HandleMessage(window, message, wParam, lParam);
}

void RegisterOnce(const wchar_t* className) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  // Registering a name twice fails, so a class already known to this module is left as it is.
  if (GetClassInfoExW(instance, className, &existing)) return;

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = RouteMessage;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  windowClass.lpszClassName = className;
  if (!RegisterClassExW(&windowClass)) throw std::runtime_error("window class not registered");
}

}  // namespace

// The handler already receives messages while CreateWindowExW runs, before the caller has the
// returned handle.
HWND CreateHandledWindow(MessageHandler& handler, const WindowSpec& spec) {
  RegisterOnce(spec.className);
  HWND window =
      CreateWindowExW(spec.exStyle, spec.className, spec.title, spec.style, spec.place.left,
                      spec.place.top, spec.place.width, spec.place.height, spec.parent, nullptr,
                      GetModuleHandleW(nullptr), &handler);
  if (window == nullptr) throw std::runtime_error("window not created");
  return window;
}

}  // namespace win32
}  // namespace inscriber

// Creating the edits, and the word box's own keys: Enter runs, Ctrl+A selects all.
#include "window_win32/text_boxes.h"

#include <commctrl.h>

#include <stdexcept>

namespace inscriber {
// Creates plain child edits through one shared helper and puts a subclass procedure in front of
// the word box only. The callback for Enter lives on the heap, its pointer carried as the subclass
// data, and is freed when the box is destroyed. The read-only boxes keep the system's own edit
// behaviour.
inline namespace win32 {
namespace {

constexpr UINT_PTR kWordBoxKeysId = 0x454E;

// The edit keeps only the font's handle, so the font stays the caller's and must outlive the
// control.
HWND CreateEdit(HWND parent, PixelRect place, HFONT font, DWORD style) {
  HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                              place.left, place.top, place.width, place.height, parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  if (edit == nullptr) throw std::runtime_error("edit not created");
  SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return edit;
}

constexpr wchar_t kSelectAllCharacter = 0x01;  // Ctrl+A

LRESULT CALLBACK SeeWordBoxKeys(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR /*id*/, DWORD_PTR data) {
  auto* onEnter = reinterpret_cast<std::function<void()>*>(data);
  switch (message) {
    case WM_KEYDOWN:
      if (wParam == VK_RETURN) {
        (*onEnter)();
        return 0;
      }
      break;
    case WM_CHAR:
      if (wParam == L'\r') return 0;  // no beep for the Enter already handled
      if (wParam == kSelectAllCharacter) {
        SendMessageW(edit, EM_SETSEL, 0, -1);
        return 0;
      }
      break;
    // The last message the box gets: the callback is freed here, once, and the message still goes
    // on to DefSubclassProc.
    case WM_NCDESTROY:
      RemoveWindowSubclass(edit, SeeWordBoxKeys, kWordBoxKeysId);
      delete onEnter;
      break;
    default:
      break;
  }
  return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

HWND CreateWordBox(HWND parent, PixelRect place, HFONT font, std::function<void()> onEnter) {
  HWND edit = CreateEdit(parent, place, font, WS_TABSTOP | ES_AUTOHSCROLL);
  auto* kept = new std::function<void()>(std::move(onEnter));
  SetWindowSubclass(edit, SeeWordBoxKeys, kWordBoxKeysId, reinterpret_cast<DWORD_PTR>(kept));
  return edit;
}

HWND CreateHelpBox(HWND parent, PixelRect place, HFONT font, HelpBoxBar bar) {
  const DWORD scrolling = bar == HelpBoxBar::kVertical ? WS_VSCROLL | ES_AUTOVSCROLL : 0;
  return CreateEdit(parent, place, font, WS_TABSTOP | ES_MULTILINE | ES_READONLY | scrolling);
}

void GiveHelpBoxItsBar(HWND helpBox) {
  const LONG_PTR style = GetWindowLongPtrW(helpBox, GWL_STYLE);
  if ((style & WS_VSCROLL) != 0) return;
  SetWindowLongPtrW(helpBox, GWL_STYLE, style | WS_VSCROLL);
  // Windows caches the frame, so the new style bit takes effect only when SWP_FRAMECHANGED has it
  // worked out anew; the zeros for place and size are ignored.
  SetWindowPos(helpBox, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

std::wstring TextOf(HWND control) {
  const int length = GetWindowTextLengthW(control);
  // One place more for the terminating null: for "cat" 4 are reserved, 3 are reported copied, and
  // the resize drops the rest.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(control, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

}  // namespace win32
}  // namespace inscriber

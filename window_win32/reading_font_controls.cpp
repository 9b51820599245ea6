// Creating the reading-font drop-down and the status line.
#include "window_win32/reading_font_controls.h"

#include <commctrl.h>

#include <stdexcept>

#include "window_model/reading_font_choice.h"
#include "window_win32/wide_text.h"

namespace inscriber {
// Builds the drop-down and the status label as child windows through one helper that throws when
// creation fails. A drop-down's window height includes its list while its closed box is sized by a
// separate message, so creating and moving it both end in PlaceReadingFontChoice, which sets the
// two together.
inline namespace win32 {
namespace {

// The borders a closed drop-down draws around its selection field.
constexpr int kChoiceBorders = 6;

// The control uses the font without copying it, so the caller keeps the font alive as long as the
// control.
HWND CreateChild(const wchar_t* className, DWORD style, HWND parent, PixelRect place, HFONT font) {
  HWND control = CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                                 place.left, place.top, place.width, place.height, parent, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  if (control == nullptr) throw std::runtime_error("control not created");
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

// A drop-down's window height is the height of its dropped list as well.
int DroppedHeight(PixelRect place) {
  // One height for the closed box and one for each item: five items at a height of 22 need 132.
  return place.height * static_cast<int>(ReadingFontChoiceItems().size() + 1);
}

}  // namespace

HWND CreateReadingFontChoice(HWND parent, PixelRect place, HFONT font) {
  PixelRect dropped = place;
  dropped.height = DroppedHeight(place);
  HWND choice =
      CreateChild(WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, parent, dropped, font);
  for (const std::string& item : ReadingFontChoiceItems()) {
    // The converted text lives until the call returns, which is enough because the list keeps its
    // own copy.
    SendMessageW(choice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromUtf8(item).c_str()));
  }
  SendMessageW(choice, CB_SETCURSEL, 0, 0);
  PlaceReadingFontChoice(choice, place);
  return choice;
}

void PlaceReadingFontChoice(HWND choice, PixelRect place) {
  SetWindowPos(choice, nullptr, place.left, place.top, place.width, DroppedHeight(place),
               SWP_NOZORDER | SWP_NOACTIVATE);
  // Item -1 is the selection field, not a list row. For a place 22 high it gets 16, and the
  // borders make up the rest.
  SendMessageW(choice, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), place.height - kChoiceBorders);
}

int ChosenItem(HWND choice) {
  const LRESULT item = SendMessageW(choice, CB_GETCURSEL, 0, 0);
  // With nothing selected the answer is kAnyReadingFont, so callers never see CB_ERR.
  return item == CB_ERR ? kAnyReadingFont : static_cast<int>(item);
}

HWND CreateShapeStatus(HWND parent, PixelRect place, HFONT font) {
  // SS_NOPREFIX shows an ampersand as it is instead of underlining the next character.
  return CreateChild(L"STATIC", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, parent, place, font);
}

}  // namespace win32
}  // namespace inscriber

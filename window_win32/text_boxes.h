// The windows' text controls: the word box, whose Enter runs, and the read-only boxes (the
// help box and the About window's text), whose lines wrap at their width.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "window_model/main_window_layout.h"

namespace inscriber {
inline namespace win32 {

// A borderless single-line edit; Enter in it calls onEnter, Ctrl+A selects the whole word.
HWND CreateWordBox(HWND parent, PixelRect place, HFONT font, std::function<void()> onEnter);

// A borderless, read-only multi-line edit; a vertical scroll bar only when asked for, for opening
// lines longer than the box.
enum class HelpBoxBar { kNone, kVertical };
HWND CreateHelpBox(HWND parent, PixelRect place, HFONT font, HelpBoxBar bar = HelpBoxBar::kNone);
// Gives a help box made without a scroll bar its vertical one, once it lists skipped files.
void GiveHelpBoxItsBar(HWND helpBox);

std::wstring TextOf(HWND control);

}  // namespace win32
}  // namespace inscriber

// The order in which Tab moves the keyboard focus between the main window's controls: the windows
// visit the word, the preview, the style list, the reading-font choice and the help box, and go
// round; the page, which a keyboard user may have no mouse for, also stops at Run, Copy, its save
// link and the About glyph. The first control has the focus when the window opens.
#pragma once

#include <vector>

namespace inscriber {

struct TabStop {
  const char* controlName;  // "SavePage" is the page's own control, its save link
  bool inWindows;           // false: a stop of the page alone
};

inline constexpr TabStop kTabStops[] = {
    {"Edit1", true},
    {"glGraphicButton1", false},
    {"glGraphicButton2", false},
    {"CppWebBrowser1", true},
    {"SavePage", false},
    {"ListView1", true},
    {"ComboBox1", true},
    {"Memo2", true},
    {"Image5", false},
};

enum class FrontEnd { kWindow, kPage };

// The names of the front end's stops in Tab order.
inline std::vector<const char*> TabOrder(FrontEnd frontEnd) {
  std::vector<const char*> order;
  for (const TabStop& stop : kTabStops) {
    if (stop.inWindows || frontEnd == FrontEnd::kPage) order.push_back(stop.controlName);
  }
  return order;
}

}  // namespace inscriber

// The order in which Tab moves the keyboard focus between the main window's controls: the windows
// visit the word, the preview, the style list, the reading-font choice and the help box, and go
// round; the page, which a keyboard user may have no mouse for, also stops at Run, Copy, its save
// link and the About glyph. The first control has the focus when the window opens.
#pragma once

#include <vector>

#include "window_model/main_window_layout.h"

namespace inscriber {
inline namespace window_model {

struct TabStop {
  ControlRole role;
  bool inWindows;  // false: a stop of the page alone
};

inline constexpr TabStop kTabStops[] = {
    {ControlRole::kWordBox, true},           {ControlRole::kRunButton, false},
    {ControlRole::kCopyButton, false},       {ControlRole::kPreview, true},
    {ControlRole::kSavePageLink, false},     {ControlRole::kStyleList, true},
    {ControlRole::kReadingFontChoice, true}, {ControlRole::kHelpBox, true},
    {ControlRole::kAboutGlyph, false},
};

enum class FrontEnd { kWindow, kPage };

// The front end's stops in Tab order.
inline std::vector<ControlRole> TabOrder(FrontEnd frontEnd) {
  std::vector<ControlRole> order;
  for (const TabStop& stop : kTabStops) {
    if (stop.inWindows || frontEnd == FrontEnd::kPage) order.push_back(stop.role);
  }
  return order;
}

}  // namespace window_model
}  // namespace inscriber

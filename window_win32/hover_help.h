// The help box's texts: the opening lines at start-up, and a control's text written into the box
// whenever the mouse moves over that control.
#pragma once

#include <windows.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace inscriber {

class HoverHelp {
 public:
  // Fills the help box with its opening lines (UTF-8).
  HoverHelp(HWND helpBox, std::span<const std::string> openingLines);

  // The action that writes the text (UTF-8) into the help box as its one line.
  std::function<void()> WriterOf(std::string_view text) const;

 private:
  HWND helpBox_;
};

}  // namespace inscriber

// The help box's texts: the opening lines at start-up, and a control's text written into the box
// whenever the mouse moves over that control; when the opening lines name skipped style files,
// they come back when the mouse leaves the control, as do the lines added later.
#pragma once

#include <windows.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace inscriber {
inline namespace win32 {

class HoverHelp {
 public:
  // Fills the help box with its opening lines (UTF-8); with `restOnThem` they are its resting text.
  HoverHelp(HWND helpBox, std::span<const std::string> openingLines, bool restOnThem);

  // The action that writes the text (UTF-8) into the help box as its one line.
  std::function<void()> WriterOf(std::string_view text) const;

  // The action for a mouse that leaves a control: the opening lines again, with any lines added
  // since, or nothing when the box keeps the last control's text. The action lives no longer than
  // this object.
  std::function<void()> LeaveWriter() const;

  // Adds a line (UTF-8) to the opening lines and shows them, giving the box its scroll bar; they
  // come back after a hover when the leave actions were asked for with opening lines to rest on.
  void AddLine(std::string line);

 private:
  std::function<void()> WideWriterOf(std::wstring text) const;

  HWND helpBox_;
  std::vector<std::string> openingLines_;
  std::wstring openingText_;
  bool restOnOpening_;
};

}  // namespace win32
}  // namespace inscriber

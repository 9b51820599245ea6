// Writing help texts into the help box.
#include "window_win32/hover_help.h"

#include "window_win32/text_boxes.h"
#include "window_win32/wide_text.h"

namespace inscriber {
inline namespace win32 {

HoverHelp::HoverHelp(HWND helpBox, std::span<const std::string> openingLines, bool restOnThem)
    : helpBox_(helpBox),
      openingLines_(openingLines.begin(), openingLines.end()),
      openingText_(WideLines(openingLines)),
      restOnOpening_(restOnThem) {
  SetWindowTextW(helpBox_, openingText_.c_str());
}

std::function<void()> HoverHelp::WriterOf(std::string_view text) const {
  return WideWriterOf(WideFromUtf8(text));
}

std::function<void()> HoverHelp::LeaveWriter() const {
  // Asked at every leave: a line added later (a style found unusable when its card is drawn) makes
  // the box rest on the opening lines from then on.
  return [this] {
    if (restOnOpening_) WideWriterOf(openingText_)();
  };
}

void HoverHelp::AddLine(std::string line) {
  GiveHelpBoxItsBar(helpBox_);
  openingLines_.push_back(std::move(line));
  openingText_ = WideLines(openingLines_);
  restOnOpening_ = true;
  SetWindowTextW(helpBox_, openingText_.c_str());
}

std::function<void()> HoverHelp::WideWriterOf(std::wstring text) const {
  return [box = helpBox_, line = std::move(text)] {
    // Written at every move; the same text again would only make the box flicker.
    if (TextOf(box) != line) SetWindowTextW(box, line.c_str());
  };
}

}  // namespace win32
}  // namespace inscriber

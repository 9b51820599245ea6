// Writing help texts into the help box.
#include "hover_help.h"

#include "text_boxes.h"
#include "wide_text.h"

namespace inscriber {

HoverHelp::HoverHelp(HWND helpBox, std::span<const std::string> openingLines) : helpBox_(helpBox) {
  SetWindowTextW(helpBox_, WideLines(openingLines).c_str());
}

std::function<void()> HoverHelp::WriterOf(std::string_view text) const {
  return [box = helpBox_, line = WideFromUtf8(text)] {
    // Written at every move; the same text again would only make the box flicker.
    if (TextOf(box) != line) SetWindowTextW(box, line.c_str());
  };
}

}  // namespace inscriber

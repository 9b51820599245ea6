// Text from a font file made safe to show in a message: control characters and the characters
// that reorder or break a line are written as U+XXXX.
#pragma once

#include <string>
#include <string_view>

namespace inscriber::figlet {

// True for a character a message shows as U+XXXX.
bool IsShownAsCode(char32_t character);

std::string ShownText(std::u32string_view text);

}  // namespace inscriber::figlet

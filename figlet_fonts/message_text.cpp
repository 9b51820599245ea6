// Writes font text into messages without raw control characters.
#include "figlet_fonts/message_text.h"

#include <cstdio>

#include "engine/unicode_text.h"

namespace inscriber::figlet {

bool IsShownAsCode(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

std::string ShownText(std::u32string_view text) {
  std::string shown;
  for (const char32_t c : text) {
    if (!IsShownAsCode(c)) {
      AppendUtf8(shown, c);
      continue;
    }
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    shown += code;
  }
  return shown;
}

}  // namespace inscriber::figlet

// Shows font text in messages through the engine's safe text.
#include "figlet_fonts/message_text.h"

#include "engine/safe_text.h"
#include "engine/unicode_text.h"

namespace inscriber::figlet {

std::string ShownText(std::u32string_view text) {
  return SafeText(EncodeUtf8(text));
}

}  // namespace inscriber::figlet

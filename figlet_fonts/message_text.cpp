// Shows font text in messages through the engine's safe text.
#include "message_text.h"

#include "safe_text.h"
#include "unicode_text.h"

namespace inscription::figlet {

std::string ShownText(std::u32string_view text) {
  return SafeText(EncodeUtf8(text));
}

}  // namespace inscription::figlet

// Writes unsafe characters of a text as their code points.
#include "engine/safe_text.h"

#include <cstdio>

#include "engine/unicode_text.h"

namespace inscriber {
inline namespace engine {
namespace {

void AppendSafely(std::string& out, char32_t character) {
  if (!IsUnsafeCharacter(character)) return AppendUtf8(out, character);
  char code[16];
  // Pads to at least four hex digits, so escape, 0x1B, becomes U+001B; eight digits would still
  // fit the buffer.
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
  out += code;
}

}  // namespace

// Takes code points, not bytes: U+0085 is C2 85 in UTF-8, so text must be decoded first.
bool IsUnsafeCharacter(char32_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  const bool bidi = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                    (c >= 0x2066 && c <= 0x2069);
  const bool separator = c == 0x2028 || c == 0x2029;
  return control || bidi || separator;
}

std::string SafeText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const Utf8Decoding decoded = DecodeUtf8(utf8);
    for (const char32_t character : decoded.text) AppendSafely(out, character);
    if (!decoded.errorOffset) break;
    AppendSafely(out, U'\uFFFD');
    // Steps past the one byte at the error and decodes anew from the next, so each round shortens
    // the input and the loop ends.
    utf8.remove_prefix(*decoded.errorOffset + 1);
  }
  return out;
}

}  // namespace engine
}  // namespace inscriber

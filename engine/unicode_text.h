// Conversions between UTF-8, UTF-16 and code points, strict where input comes from outside.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace inscriber {
inline namespace engine {

struct Utf8Decoding {
  std::u32string text;                     // the decoded characters, when the input is valid
  std::optional<std::size_t> errorOffset;  // byte offset of the first invalid sequence
};

// Decodes strict UTF-8: overlong forms, surrogates and values above U+10FFFF are errors.
Utf8Decoding DecodeUtf8(std::string_view bytes);

// Decodes UTF-16 as typed into a text box: a surrogate without its partner is kept as its own
// value, so that the letter-code step refuses it like any other foreign character.
std::u32string DecodeUtf16(std::u16string_view text);

void AppendUtf8(std::string& out, char32_t character);
std::string EncodeUtf8(std::u32string_view text);

// Appends the UTF-16LE bytes of UTF-8 text; the text must be valid UTF-8.
void AppendUtf16Le(std::string& out, std::string_view utf8);

// The number of UTF-16 code units of valid UTF-8 text: a JavaScript string's length.
std::size_t Utf16Length(std::string_view utf8);

}  // namespace engine
}  // namespace inscriber

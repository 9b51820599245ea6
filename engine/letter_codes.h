// Windows-1251 letter codes: the single bytes in which a word is filtered and the fonts are
// indexed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace inscriber {
inline namespace engine {

using LetterCode = std::uint8_t;

// The Windows-1251 code of a character, or nothing for a character outside that code page (emoji,
// Greek, combining marks, lone surrogates): such a character is refused by every style.
std::optional<LetterCode> ToLetterCode(char32_t character);

// The character a Windows-1251 code stands for; U+FFFD for 0x98, the one code the page leaves
// unset.
char32_t FromLetterCode(LetterCode code);

// The codes of a word's characters, 0 for a character outside the code page.
std::vector<LetterCode> LetterCodesOf(std::u32string_view word);

}  // namespace engine
}  // namespace inscriber

// The twelve box-drawing characters of the Old style, their references and the key table that
// turns a row of references back into characters.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace inscriber {

struct BoxCharacter {
  char32_t character;
  std::string_view key;  // the last two decimal digits of the code point
};

inline constexpr std::array<BoxCharacter, 12> kBoxCharacters = {{
    {U'═', "52"},
    {U'║', "53"},
    {U'╔', "56"},
    {U'╗', "59"},
    {U'╚', "62"},
    {U'╝', "65"},
    {U'╠', "68"},
    {U'╣', "71"},
    {U'╦', "74"},
    {U'╩', "77"},
    {U'╬', "80"},
    {U'─', "72"},
}};

// Every reference is "&#", four decimal digits and ";".
inline constexpr std::size_t kReferenceLength = 7;

// Appends the decimal character reference of a character ("&#9552;" for ═).
void AppendCharacterReference(std::string& out, char32_t character);

// Turns a row of references into UTF-8 characters, slot by slot: each group of seven characters
// is read by its fifth and sixth character only, the key; a key outside the table appends nothing
// and characters after the last whole group are ignored.
std::string DecodeRowText(std::string_view rowText);

}  // namespace inscriber

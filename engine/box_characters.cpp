// References to box-drawing characters and their decoding through the key table.
#include "engine/box_characters.h"

#include <algorithm>
#include <array>

#include "engine/unicode_text.h"

namespace inscriber {
inline namespace engine {

void AppendCharacterReference(std::string& out, char32_t character) {
  out += "&#";
  out += std::to_string(static_cast<unsigned long>(character));
  out += ';';
}

namespace {

// A table character in UTF-8; length 0 marks a key outside the table.
struct EncodedCharacter {
  std::array<char, 4> bytes{};
  std::size_t length = 0;
};

// The table's characters by their keys read as numbers 0 to 99: one lookup per slot.
std::array<EncodedCharacter, 100> CharactersByKey() {
  std::array<EncodedCharacter, 100> characters{};
  for (const BoxCharacter& box : kBoxCharacters) {
    const auto key = static_cast<std::size_t>((box.key[0] - '0') * 10 + (box.key[1] - '0'));
    std::string utf8;
    AppendUtf8(utf8, box.character);
    std::copy(utf8.begin(), utf8.end(), characters[key].bytes.begin());
    characters[key].length = utf8.size();
  }
  return characters;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string DecodeRowText(std::string_view rowText) {
  static const std::array<EncodedCharacter, 100> charactersByKey = CharactersByKey();
  constexpr std::size_t kKeyOffset = 4;
  constexpr std::size_t kLongestCharacter = 4;
  const std::size_t slots = rowText.size() / kReferenceLength;
  std::string characters(slots * kLongestCharacter, '\0');
  char* write = characters.data();
  for (std::size_t slot = 0; slot < slots; ++slot) {
    const char tens = rowText[slot * kReferenceLength + kKeyOffset];
    const char units = rowText[slot * kReferenceLength + kKeyOffset + 1];
    if (!IsDigit(tens) || !IsDigit(units)) continue;
    const EncodedCharacter& character =
        charactersByKey[static_cast<std::size_t>((tens - '0') * 10 + (units - '0'))];
    write = std::copy_n(character.bytes.begin(), character.length, write);
  }
  characters.resize(static_cast<std::size_t>(write - characters.data()));
  return characters;
}

}  // namespace engine
}  // namespace inscriber

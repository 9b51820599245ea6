// References to box-drawing characters and their decoding through the key table.
#include "box_characters.h"

#include "unicode_text.h"

namespace inscription {

void AppendCharacterReference(std::string& out, char32_t character) {
  out += "&#";
  out += std::to_string(static_cast<unsigned long>(character));
  out += ';';
}

std::string DecodeRowText(std::string_view rowText) {
  constexpr std::size_t kKeyOffset = 4;
  constexpr std::size_t kUtf8BoxCharacterLength = 3;
  std::string characters;
  const std::size_t slots = rowText.size() / kReferenceLength;
  characters.reserve(slots * kUtf8BoxCharacterLength);
  for (std::size_t slot = 0; slot < slots; ++slot) {
    const std::string_view key = rowText.substr(slot * kReferenceLength + kKeyOffset, 2);
    for (const BoxCharacter& box : kBoxCharacters) {
      if (box.key == key) {
        AppendUtf8(characters, box.character);
        break;
      }
    }
  }
  return characters;
}

}  // namespace inscription

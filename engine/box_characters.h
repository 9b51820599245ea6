// The one table of box-drawing characters (the outlines', the Old style's and the style list's),
// the Old style's references and the key table that turns a row of references back into
// characters.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/style_file.h"

namespace inscriber {
inline namespace engine {

// One box-drawing character: its line kind, the arms it draws from the middle of its cell, and,
// for the characters the Old style writes, its key.
struct BoxCharacter {
  char32_t character;
  LineKind kind;  // the rounded kind's lines are dashed, so that all come from one font
  bool up, down, left, right;
  // The last two decimal digits of the code point; empty for a character the Old style never
  // writes.
  std::string_view key;
};

// Every box-drawing character the program writes: the outlines' corners and lines, the Old
// style's frame, and what the style list's samples draw as lines.
inline constexpr std::array<BoxCharacter, 40> kBoxDrawing = {{
    {U'─', LineKind::kSingle, false, false, true, true, "72"},
    {U'│', LineKind::kSingle, true, true, false, false, {}},
    {U'┌', LineKind::kSingle, false, true, false, true, {}},
    {U'┐', LineKind::kSingle, false, true, true, false, {}},
    {U'└', LineKind::kSingle, true, false, false, true, {}},
    {U'┘', LineKind::kSingle, true, false, true, false, {}},
    {U'├', LineKind::kSingle, true, true, false, true, {}},
    {U'┤', LineKind::kSingle, true, true, true, false, {}},
    {U'┬', LineKind::kSingle, false, true, true, true, {}},
    {U'┴', LineKind::kSingle, true, false, true, true, {}},
    {U'┼', LineKind::kSingle, true, true, true, true, {}},
    {U'━', LineKind::kHeavy, false, false, true, true, {}},
    {U'┃', LineKind::kHeavy, true, true, false, false, {}},
    {U'┏', LineKind::kHeavy, false, true, false, true, {}},
    {U'┓', LineKind::kHeavy, false, true, true, false, {}},
    {U'┗', LineKind::kHeavy, true, false, false, true, {}},
    {U'┛', LineKind::kHeavy, true, false, true, false, {}},
    {U'┣', LineKind::kHeavy, true, true, false, true, {}},
    {U'┫', LineKind::kHeavy, true, true, true, false, {}},
    {U'┳', LineKind::kHeavy, false, true, true, true, {}},
    {U'┻', LineKind::kHeavy, true, false, true, true, {}},
    {U'╋', LineKind::kHeavy, true, true, true, true, {}},
    {U'═', LineKind::kDouble, false, false, true, true, "52"},
    {U'║', LineKind::kDouble, true, true, false, false, "53"},
    {U'╔', LineKind::kDouble, false, true, false, true, "56"},
    {U'╗', LineKind::kDouble, false, true, true, false, "59"},
    {U'╚', LineKind::kDouble, true, false, false, true, "62"},
    {U'╝', LineKind::kDouble, true, false, true, false, "65"},
    {U'╠', LineKind::kDouble, true, true, false, true, "68"},
    {U'╣', LineKind::kDouble, true, true, true, false, "71"},
    {U'╦', LineKind::kDouble, false, true, true, true, "74"},
    {U'╩', LineKind::kDouble, true, false, true, true, "77"},
    {U'╬', LineKind::kDouble, true, true, true, true, "80"},
    {U'╌', LineKind::kRounded, false, false, true, true, {}},
    {U'╎', LineKind::kRounded, true, true, false, false, {}},
    {U'╭', LineKind::kRounded, false, true, false, true, {}},
    {U'╮', LineKind::kRounded, false, true, true, false, {}},
    {U'╰', LineKind::kRounded, true, false, false, true, {}},
    {U'╯', LineKind::kRounded, true, false, true, false, {}},
    {U'╳', LineKind::kRounded, true, true, true, true, {}},
}};

namespace box_detail {
inline constexpr std::size_t OldStyleCount() {
  std::size_t count = 0;
  for (const BoxCharacter& box : kBoxDrawing) {
    if (!box.key.empty()) ++count;
  }
  return count;
}
inline constexpr std::array<BoxCharacter, OldStyleCount()> OldStyleCharacters() {
  std::array<BoxCharacter, OldStyleCount()> characters{};
  std::size_t next = 0;
  for (const BoxCharacter& box : kBoxDrawing) {
    if (!box.key.empty()) characters[next++] = box;
  }
  return characters;
}
}  // namespace box_detail

// The twelve characters of the Old style, with their keys.
inline constexpr auto kBoxCharacters = box_detail::OldStyleCharacters();

// The character of a line kind that draws exactly these arms, or U'\0'.
constexpr char32_t BoxCharacterOf(LineKind kind, bool up, bool down, bool left, bool right) {
  for (const BoxCharacter& box : kBoxDrawing) {
    if (box.kind == kind && box.up == up && box.down == down && box.left == left &&
        box.right == right) {
      return box.character;
    }
  }
  return U'\0';
}

// The table's row of a character, or nullptr.
constexpr const BoxCharacter* FindBoxCharacter(char32_t character) {
  for (const BoxCharacter& box : kBoxDrawing) {
    if (box.character == character) return &box;
  }
  return nullptr;
}

// Every reference is "&#", four decimal digits and ";".
inline constexpr std::size_t kReferenceLength = 7;

// Appends the decimal character reference of a character ("&#9552;" for ═).
void AppendCharacterReference(std::string& out, char32_t character);

// Turns a row of references into UTF-8 characters, slot by slot: each group of seven characters
// is read by its fifth and sixth character only, the key; a key outside the table appends nothing
// and characters after the last whole group are ignored.
std::string DecodeRowText(std::string_view rowText);

}  // namespace engine
}  // namespace inscriber

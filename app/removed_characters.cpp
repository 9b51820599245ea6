// Lists the characters a style removed from a word.
#include "app/removed_characters.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <unordered_set>

#include "engine/unicode_text.h"

namespace inscriber {
inline namespace app {
namespace {

struct CodeRange {
  char32_t first;
  char32_t last;
};

// Characters that show nothing, or nothing recognisable, when printed alone.
constexpr std::array<CodeRange, 27> kInvisible = {{
    {0x0000, 0x0020},   {0x007F, 0x00A0},    {0x00AD, 0x00AD},       {0x0300, 0x036F},
    {0x034F, 0x034F},   {0x061C, 0x061C},    {0x115F, 0x1160},       {0x1680, 0x1680},
    {0x180B, 0x180F},   {0x1AB0, 0x1AFF},    {0x1DC0, 0x1DFF},       {0x2000, 0x200F},
    {0x2028, 0x202F},   {0x205F, 0x206F},    {0x20D0, 0x20FF},       {0x3000, 0x3000},
    {0x3164, 0x3164},   {0xD800, 0xF8FF},    {0xFE00, 0xFE0F},       {0xFE20, 0xFE2F},
    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},    {0xFFF0, 0xFFFB},       {0xFFFE, 0xFFFF},
    {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF}, {0x110000, 0xFFFFFFFF},
}};

std::u32string_view WithoutFinalLineBreak(std::u32string_view word) {
  if (word.ends_with(U"\r\n")) return word.substr(0, word.size() - 2);
  if (word.ends_with(U'\n')) return word.substr(0, word.size() - 1);
  return word;
}

void AppendShown(std::string& out, char32_t character) {
  if (!IsShownAsCodePoint(character)) return AppendUtf8(out, character);
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
  out += code;
}

}  // namespace

bool IsShownAsCodePoint(char32_t character) {
  return std::any_of(kInvisible.begin(), kInvisible.end(), [character](const CodeRange& range) {
    return character >= range.first && character <= range.last;
  });
}

std::string RemovedCharactersNotice(std::u32string_view word, std::u32string_view cleaned,
                                    std::string_view styleName) {
  // The cleaned word is the word's admitted characters in order, and admission looks only at the
  // character: walking both at once, a character that does not match the next kept one was removed.
  const std::u32string_view drawn = WithoutFinalLineBreak(word);
  // The cleaned word is never longer: as long means that nothing was removed.
  if (cleaned.size() >= drawn.size()) return {};
  std::size_t removedCount = 0;
  std::u32string distinct;
  std::unordered_set<char32_t> seen;
  std::size_t kept = 0;
  for (const char32_t character : drawn) {
    if (kept < cleaned.size() && cleaned[kept] == character) {
      ++kept;
      continue;
    }
    ++removedCount;
    if (seen.insert(character).second) distinct.push_back(character);
  }
  if (removedCount == 0) return {};

  std::string notice = "removed " + std::to_string(removedCount) +
                       (removedCount == 1 ? " character" : " characters") + " that the " +
                       std::string(styleName) + " style does not draw:";
  for (const char32_t character : distinct) {
    notice += ' ';
    AppendShown(notice, character);
  }
  return notice;
}

}  // namespace app
}  // namespace inscriber

// The alphabets by their capital letters, and what a style draws of them.
#include "engine/alphabets.h"

#include <algorithm>
#include <array>

#include "engine/unicode_text.h"

namespace inscriber {
inline namespace engine {
namespace {

constexpr std::array<Alphabet, 8> kAlphabets = {{
    {"Russian", U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
    {"Ukrainian", U"АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ"},
    {"Belarusian", U"АБВГДЕЁЖЗІЙКЛМНОПРСТУЎФХЦЧШЫЬЭЮЯ"},
    {"Serbian", U"АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ"},
    {"Macedonian", U"АБВГДЃЕЖЗЅИЈКЛЉМНЊОПРСТЌУФХЦЧЏШ"},
    {"Kazakh", U"АӘБВГҒДЕЁЖЗИЙКҚЛМНҢОӨПРСТУҰҮФХҺЦЧШЩЪЫІЬЭЮЯ"},
    {"Tatar", U"АӘБВГДЕЁЖҖЗИЙКЛМНҢОӨПРСТУҮФХҺЦЧШЩЪЫЬЭЮЯ"},
    {"Latin", U"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
}};

char32_t SmallOf(char32_t capital) {
  if ((capital >= U'A' && capital <= U'Z') || (capital >= 0x0410 && capital <= 0x042F)) {
    return capital + 0x20;
  }
  if (capital >= 0x0400 && capital <= 0x040F) return capital + 0x50;
  return capital + 1;  // the Cyrillic letters past U+0460 come in capital and small pairs
}

struct Group {
  std::string_view name;
  std::u32string_view characters;
};

// Groups told only when drawn at all.
constexpr std::array<Group, 3> kOtherGroups = {{
    {"digits", U"0123456789"},
    {"punctuation", U"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"},
    {"space", U" "},
}};

bool DrawsAny(const Group& group, const CharacterTest& admits) {
  return std::any_of(group.characters.begin(), group.characters.end(), admits);
}

// Appends an item to a list that starts with `opening` and is separated by commas.
void AppendItem(std::string& list, std::string_view opening, std::string_view item) {
  list.append(list.empty() ? opening : ", ");
  list.append(item);
}

// The letters of a style that draws too few of any alphabet to be measured against it: "letters
// А а Д д", each letter of the alphabets once.
std::string FewLetters(const CharacterTest& admits) {
  std::u32string seen;
  std::string text;
  for (const Alphabet& alphabet : kAlphabets) {
    for (const char32_t letter : LettersOf(alphabet)) {
      if (!admits(letter) || seen.find(letter) != std::u32string::npos) continue;
      seen.push_back(letter);
      text.append(text.empty() ? "letters " : " ");
      AppendUtf8(text, letter);
    }
  }
  return text;
}

}  // namespace

std::span<const Alphabet> Alphabets() {
  return kAlphabets;
}

std::u32string LettersOf(const Alphabet& alphabet) {
  std::u32string letters(alphabet.upper);
  for (const char32_t capital : alphabet.upper) letters.push_back(SmallOf(capital));
  return letters;
}

std::string DrawnRepertoire(const CharacterTest& admits) {
  std::string whole;
  std::string lacks;
  for (const Alphabet& alphabet : kAlphabets) {
    std::u32string missing;
    const std::u32string letters = LettersOf(alphabet);
    std::copy_if(letters.begin(), letters.end(), std::back_inserter(missing),
                 [&](char32_t c) { return !admits(c); });
    if (missing.empty()) {
      AppendItem(whole, "", alphabet.name);
    } else if (missing.size() * 2 <= letters.size()) {
      AppendItem(lacks, "; lacks ", alphabet.name);
      for (const char32_t letter : missing) {
        lacks.push_back(' ');
        AppendUtf8(lacks, letter);
      }
    }
  }
  std::string text = whole;
  if (!text.empty()) text.append(" letters in full");
  if (whole.empty() && lacks.empty()) text = FewLetters(admits);
  for (const Group& group : kOtherGroups) {
    if (DrawsAny(group, admits)) AppendItem(text, "", group.name);
  }
  return text + lacks;
}

}  // namespace engine
}  // namespace inscriber

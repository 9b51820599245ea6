// The notice of removed characters: the count, each distinct character once in the order first
// met, invisible ones by code, and silence when only a final line break went.
#include "app/removed_characters.h"

#include <gtest/gtest.h>

#include "catalog/styles.h"

namespace inscriber {
namespace {

// The notice is worked out by comparing the typed word with the text the style admitted, so each
// case runs the real filter first. In "Hello мир\n" five characters go (H e l l o): the second l
// is counted but not named again, the space stays because the standard style admits it, and the
// final line feed is left out of the count.
TEST(RemovedCharactersNotice, NamesWhatTheStyleRemoved) {
  struct Case {
    const char* name;
    const char* style;
    std::u32string word;
    std::string expected;
  };
  const Case cases[] = {
      {"nothing removed", "standard", U"Мир 1", ""},
      {"only a final line feed", "old", U"Мир\n", ""},
      {"only a final CR LF", "standard", U"Мир\r\n", ""},
      {"Latin letters, repeated ones counted", "standard", U"Hello мир\n",
       "removed 5 characters that the standard style does not draw: H e l o"},
      {"one character", "old", U"Да!", "removed 1 character that the old style does not draw: !"},
      {"space in the Old style", "old", U"Да нет",
       "removed 1 character that the old style does not draw: U+0020"},
      {"a line break inside the word is removed", "standard", U"Да\nнет\n",
       "removed 1 character that the standard style does not draw: U+000A"},
      {"controls, marks and formats by code", "standard", U"\tД\u0301а\u200B\u00A0\U0001F600\x7F",
       "removed 6 characters that the standard style does not draw: U+0009 U+0301 U+200B U+00A0 "
       "\U0001F600 U+007F"},
      {"refused letters that look like kept ones", "standard", U"PриMер їі",
       "removed 4 characters that the standard style does not draw: P M ї і"},
      {"nothing kept", "old", U"abc",
       "removed 3 characters that the old style does not draw: a b c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // FindStyle gives a pointer that is dereferenced at once, so a case must use a style id that
    // the catalogue holds.
    const Style& style = *FindStyle(c.style);
    const AdmittedWord cleaned = AdmitLetters(c.word, style.admits);
    EXPECT_EQ(RemovedCharactersNotice(c.word, cleaned.text, style.name), c.expected);
  }
}

TEST(RemovedCharactersNotice, InvisibleCharactersAreShownByCode) {
  // Spaces, format characters, a variation selector, private use and a tag character are expected
  // as codes along with the controls, since a reader could not tell them apart when printed raw.
  for (const char32_t invisible : {U'\0', U' ', U'\u0085', U'\u00AD', U'\u2028', U'\u2066',
                                   U'\u3000', U'\uFE0F', U'\uFEFF', U'\uE000', U'\U000E0041'}) {
    // The cast makes a failure print the character's number; a char32_t does not stream as a
    // letter here.
    EXPECT_TRUE(IsShownAsCodePoint(invisible)) << static_cast<unsigned>(invisible);
  }
  for (const char32_t visible : {U'!', U'H', U'ї', U'€', U'中', U'\U0001F600'}) {
    EXPECT_FALSE(IsShownAsCodePoint(visible)) << static_cast<unsigned>(visible);
  }
}

}  // namespace
}  // namespace inscriber

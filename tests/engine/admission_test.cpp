// Letter codes and admission: which characters each style keeps, in order.
#include "engine/admission.h"

#include <gtest/gtest.h>

#include "engine/letter_codes.h"
#include "engine/old_style_font.h"
#include "engine/standard_font.h"
#include "engine/unicode_text.h"

namespace inscriber {
namespace {

// Follows a character through admission, from its code to the word that is kept. The first tests
// pin the Windows-1251 mapping in both directions, on which the styles' code tests rest. The next
// ones decode UTF-16 input, pass it through AdmitLetters with each style's test and compare what
// remains, then check when the source string is given up. The loop over the 256 codes states the
// admitted sets exactly, and strict UTF-8 decoding is checked apart from the styles.
TEST(LetterCodes, MapTheCodePage) {
  const std::pair<char32_t, int> cases[] = {
      {U'А', 192},  {U'Я', 223},  {U'а', 224},  {U'я', 255},   {U'Ё', 168},  {U'ё', 184},
      {U'0', 48},   {U' ', 32},   {U'`', 96},   {0x00A0, 160}, {U'€', 0x88}, {U'№', 0xB9},
      {U'Ў', 0xA1}, {U'«', 0xAB}, {U'і', 0xB3}, {U'—', 0x97},
  };
  for (const auto& [character, code] : cases) {
    SCOPED_TRACE(static_cast<unsigned>(character));
    ASSERT_TRUE(ToLetterCode(character).has_value());
    EXPECT_EQ(*ToLetterCode(character), code);
    EXPECT_EQ(FromLetterCode(static_cast<LetterCode>(code)), character);
  }
}

TEST(LetterCodes, EveryCodeRoundTripsAndForeignCharactersHaveNone) {
  for (int code = 0; code < 256; ++code) {
    if (code == 0x98) continue;  // unassigned in the code page
    const char32_t character = FromLetterCode(static_cast<LetterCode>(code));
    EXPECT_EQ(ToLetterCode(character), code) << code;
  }
  // U+0098 has the same number as the unassigned code, so the number must not simply pass through.
  // The others include a combining accent, a character above U+FFFF, a lone surrogate and the
  // replacement character.
  for (const char32_t foreign : {char32_t{0x98}, char32_t{U'α'}, char32_t{0x0301},
                                 char32_t{0x1F600}, char32_t{0xD800}, char32_t{0xFFFD}}) {
    EXPECT_FALSE(ToLetterCode(foreign).has_value()) << static_cast<unsigned>(foreign);
  }
}

struct AdmissionCase {
  const char* name;
  std::u16string input;  // as typed into the word box
  std::u32string standard;
  std::u32string oldStyle;
};

TEST(Admission, EachStyleKeepsItsCharactersInOrder) {
  // The expected columns part only where a space occurs: "Да 1" stays whole in the standard style
  // and becomes "Да1" in the old one. A surrogate pair is two units of input but one refused
  // character, and an unpaired surrogate must not take its neighbour with it, so а, б and в all
  // stay.
  const AdmissionCase cases[] = {
      {"Russian letters", u"ПримерЖЩ", U"ПримерЖЩ", U"ПримерЖЩ"},
      {"yo", u"ЁёЕе", U"ЁёЕе", U"ЁёЕе"},
      {"digits", u"0123456789", U"0123456789", U"0123456789"},
      {"space", u"Да 1", U"Да 1", U"Да1"},
      {"Latin and punctuation", u"Hello, мир!", U" мир", U"мир"},
      {"grave accent", u"а`б", U"аб", U"аб"},
      {"non-breaking space", u"а\u00A0б", U"аб", U"аб"},
      {"refused Windows-1251 characters", u"Ўі№€«»—а", U"а", U"а"},
      {"outside Windows-1251", u"αд\u0301ж", U"дж", U"дж"},
      {"surrogate pair", u"я\U0001F600я", U"яя", U"яя"},
      {"unpaired surrogates", u"а\xD800б\xDC00в", U"абв", U"абв"},
      {"control characters", u"а\tб\nв\r", U"абв", U"абв"},
      {"nothing admitted", u"Latin!", U"", U""},
  };
  for (const AdmissionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::u32string word = DecodeUtf16(c.input);
    const AdmittedWord standard = AdmitLetters(word, IsStandardChar);
    EXPECT_EQ(standard.text, c.standard);
    EXPECT_EQ(AdmitLetters(word, IsOldStyleChar).text, c.oldStyle);
  }
}

// A word the style draws whole is taken over without a copy; one with a refused character is left
// as it was, so that what was removed can still be told.
TEST(Admission, AWholeWordIsTakenOverAndAnyOtherIsKept) {
  // А to я is one unbroken run in Unicode that leaves out Ё and ё, which the words below do not
  // use.
  const CharacterTest cyrillic = [](char32_t c) { return c >= U'А' && c <= U'я'; };
  std::u32string whole = U"Привет";
  EXPECT_EQ(AdmitWholeOrCopy(whole, cyrillic).text, U"Привет");
  EXPECT_TRUE(whole.empty());

  std::u32string mixed = U"При!вет";
  EXPECT_EQ(AdmitWholeOrCopy(mixed, cyrillic).text, U"Привет");
  EXPECT_EQ(mixed, U"При!вет");
}

TEST(Admission, StylesAdmitExactlyTheirCodes) {
  for (int code = 0; code < 256; ++code) {
    // In the code page 192 to 255 are А to я, 168 is Ё and 184 is ё, while 48 to 57 are the
    // digits. Code 32, the space, is the one code on which the two styles differ.
    const bool russian = code >= 192 || code == 168 || code == 184;
    const bool digit = code >= 48 && code <= 57;
    EXPECT_EQ(IsStandardChar(static_cast<LetterCode>(code)), russian || digit || code == 32);
    EXPECT_EQ(IsOldStyleChar(static_cast<LetterCode>(code)), russian || digit);
  }
}

TEST(Utf8, StrictDecodingNamesTheFirstBadByte) {
  // The offset is where the bad sequence starts, not where it breaks off: "ab\xC3" ends after
  // three bytes, yet the error is at 2, its lead byte. In the last case П takes bytes 0 and 1,
  // which leaves byte 2 with no lead byte.
  const std::pair<std::string, std::size_t> bad[] = {
      {"\xFF", 0},         {"ab\xC3", 2},           {"a\xC0\x80", 1},  // truncated, overlong
      {"\xED\xA0\x80", 0}, {"\xF4\x90\x80\x80", 0},                    // surrogate, above U+10FFFF
      {"\xD0\x9F\x80", 2},                                             // a stray continuation byte
  };
  for (const auto& [bytes, offset] : bad) {
    EXPECT_EQ(DecodeUtf8(bytes).errorOffset, offset) << bytes;
  }
  EXPECT_EQ(DecodeUtf8("Пример \xF0\x9F\x98\x80").text, U"Пример \U0001F600");
}

}  // namespace
}  // namespace inscriber

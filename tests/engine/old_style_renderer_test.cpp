// The Old-style renderer: worked words, the lead-in table, and properties over many words.
#include <gtest/gtest.h>

#include <random>

#include "catalog/styles.h"
#include "engine/box_characters.h"
#include "engine/unicode_text.h"

namespace inscriber {
namespace {

// Draws words in the old style and looks at both results of a drawing: the rows of box characters
// for the clipboard, and the page rows, which spell the same characters as numeric references. A
// few words are compared with complete drawings, to fix how the lead-in column, inner glyphs and
// final glyph fit together. Random words then check what must hold beyond those examples, by
// rebuilding one kind of row from the other. The last test goes the opposite way, from references
// back to characters.
RenderedWord Render(std::u32string_view word) {
  return RenderWord(*FindStyle("old"), word);
}

// The character rows are optional in an inscription. The old style provides them, so they are
// dereferenced here without a check.
std::vector<std::string> Characters(std::u32string_view word) {
  return *Render(word).inscription.characterRows;
}

TEST(OldStyleRenderer, Da) {
  const std::vector<std::string> expected = {
      "─╔══╗╔══╗", "─║╔╗║║╔╗║", "─║║║║║╚╝║", "─║║║║║╔╗║", "╔╝╚╝╚║║║║", "╚════╩╝╚╝",
  };
  const RenderedWord rendered = Render(U"Да");
  EXPECT_EQ(*rendered.inscription.characterRows, expected);
  const std::vector<std::string>& references = rendered.inscription.pageRows;
  ASSERT_EQ(references.size(), 6u);
  EXPECT_TRUE(references[0].starts_with("&#9472;&#9556;"));
  for (std::size_t row = 0; row < 4; ++row) EXPECT_TRUE(references[row].starts_with("&#9472;"));
  EXPECT_TRUE(references[4].starts_with("&#9556;"));
  EXPECT_TRUE(references[5].starts_with("&#9562;"));
  // The top row has nine characters, and a reference such as "&#9472;" takes seven bytes: 9 × 7 =
  // 63.
  EXPECT_EQ(references[0].size(), 63u);
}

// With one letter there is no inner glyph, but the lead-in column is still drawn. The 3 begins
// with its lead-in ╔╚──╔╚, and the 1 is a lead-in and a final glyph of one column each.
TEST(OldStyleRenderer, OneLetterIsDrawnInItsFinalFormAlone) {
  const std::vector<std::string> three = {"╔═══╗", "╚══╗║", "─╔═╝║", "─╚═╗║", "╔══╝║", "╚═══╝"};
  EXPECT_EQ(Characters(U"3"), three);
  const std::vector<std::string> one = {"╔╗", "║║", "║║", "║║", "║║", "╚╝"};
  EXPECT_EQ(Characters(U"1"), one);
}

TEST(OldStyleRenderer, InnerThenFinalGlyph) {
  // Б inner then А final, behind the lead-in of Б.
  const std::vector<std::string> expected = {"╔═══╦══╗", "║╔══╣╔╗║", "║╚══╣╚╝║",
                                             "║╔═╗║╔╗║", "║╚═╝║║║║", "╚═══╩╝╚╝"};
  EXPECT_EQ(Characters(U"БА"), expected);
}

TEST(OldStyleRenderer, RefusedCharactersAreRemoved) {
  const RenderedWord rendered = Render(U"Да 1!");
  EXPECT_EQ(rendered.cleaned.text, U"Да1");
  EXPECT_EQ(rendered.inscription.pageRows, Render(U"Да1").inscription.pageRows);
}

TEST(OldStyleRenderer, RowsAreNotPadded) {
  const std::vector<std::string> rows = Characters(U"Пример");
  const auto length = [&](std::size_t row) { return DecodeUtf8(rows[row]).text.size(); };
  for (std::size_t row = 1; row < 4; ++row) EXPECT_EQ(length(row), length(0));
  // The word ends in р, whose final form drops "──║" from row 4 and "──╚" from row 5, three
  // characters each. Padding the rows would hide this.
  EXPECT_EQ(length(4), length(0) - 3);
  EXPECT_EQ(length(5), length(0) - 3);
}

// Asked for the clipboard rows alone, the renderer leaves the references out and gives the same
// characters.
TEST(OldStyleRenderer, ClipboardRowsAloneAreTheSameCharacters) {
  for (const std::u32string_view word : {U"Да", U"1", U"Пример 2"}) {
    const Style& old = *FindStyle("old");
    RenderOptions clipboardOnly;
    clipboardOnly.clipboardRowsOnly = true;
    std::vector<std::string> characters;
    // RenderRows is given a word already admitted, so the space in "Пример 2" is removed here
    // first. The callback receives views, and the characters are copied into strings of their own.
    RenderRows(old, AdmitLetters(word, old.admits), clipboardOnly,
               [&](std::string_view page, std::string_view clipboard) {
                 EXPECT_TRUE(page.empty());
                 characters.emplace_back(clipboard);
               });
    EXPECT_EQ(characters, Characters(word));
  }
}

TEST(OldStyleRenderer, LeadInFollowsTheFirstLetter) {
  // The right-hand string is the first column read downwards, one character for each of the six
  // rows. Д gives "────╔╚", as in the drawing of "Да" above.
  const std::pair<std::u32string, std::u32string> table[] = {
      {U"ДдЛл", U"────╔╚"},    {U"Зз3ХхЭэ", U"╔╚──╔╚"},      {U"ТтЪъ7", U"╔╚────"},
      {U"УуЧч4Яя", U"╔║║╚──"}, {U"Фф", U"╔║║║╚─"},           {U"2", U"╔╚╔║║╚"},
      {U"59", U"╔║║╚╔╚"},      {U"ЁёЕеАб0168Жж", U"╔║║║║╚"},
  };
  for (const auto& [letters, column] : table) {
    for (const char32_t letter : letters) {
      SCOPED_TRACE(EncodeUtf8(std::u32string(1, letter)));
      // The added а makes the tested letter an inner one, so its lead-in is checked in front of a
      // following letter.
      const std::vector<std::string> rows = Characters(std::u32string{letter, U'а'});
      std::u32string leadIn;
      for (const std::string& row : rows) leadIn += DecodeUtf8(row).text.front();
      EXPECT_EQ(EncodeUtf8(leadIn), EncodeUtf8(column));
    }
  }
}

TEST(OldStyleRenderer, EmptyWordIsARangeError) {
  // The second word is not empty as typed, but none of its characters is admitted, so the error
  // must depend on the cleaned word.
  for (const std::u32string& word : {std::u32string(), std::u32string(U"  Latin, only ")}) {
    try {
      Render(word);
      ADD_FAILURE() << "no error";
    } catch (const RenderError& error) {
      EXPECT_STREQ(error.what(), "Range check error");
    }
  }
}

// Ё and ё are handled by name because they stand 80 apart, not 32. Digits and refused characters
// come back unchanged.
std::u32string SwapCase(std::u32string word) {
  for (char32_t& c : word) {
    if (c >= U'А' && c <= U'Я') {
      c += 32;
    } else if (c >= U'а' && c <= U'я') {
      c -= 32;
    } else if (c == U'Ё') {
      c = U'ё';
    } else if (c == U'ё') {
      c = U'Ё';
    }
  }
  return word;
}

TEST(OldStyleRenderer, PropertiesOverManyWords) {
  const std::u32string alphabet =
      U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя0123456789 ,Lq!";
  // The fixed seed gives the same words on each run. The remainder is used instead of a library
  // distribution, whose results may differ between standard libraries.
  std::mt19937 random(1216);
  for (int trial = 0; trial < 400; ++trial) {
    // The alphabet below holds refused characters, so a random word could be empty once cleaned
    // and make Render throw. The leading Ж rules that out, and up to 14 characters follow it.
    std::u32string word(1, U'Ж');
    const auto length = random() % 15;
    for (unsigned i = 0; i < length; ++i) word += alphabet[random() % alphabet.size()];
    SCOPED_TRACE(EncodeUtf8(word));
    const RenderedWord rendered = Render(word);
    const Inscription& result = rendered.inscription;
    ASSERT_EQ(result.pageRows.size(), 6u);
    ASSERT_EQ(result.characterRows->size(), 6u);
    for (std::size_t row = 0; row < 6; ++row) {
      const std::u32string characters = DecodeUtf8((*result.characterRows)[row]).text;
      EXPECT_EQ(result.pageRows[row].size(), kReferenceLength * characters.size());
      // Despite its name this is encoded text: the references rebuilt from the clipboard
      // characters, which must equal the page row byte for byte.
      std::string decoded;
      for (const char32_t c : characters) AppendCharacterReference(decoded, c);
      EXPECT_EQ(result.pageRows[row], decoded);
    }
    // A capital and its small letter share one glyph, so swapping the case must leave the drawing
    // as it was.
    EXPECT_EQ(Render(SwapCase(word)).inscription.pageRows, result.pageRows);
  }
}

// A slot is seven bytes long. "&#1152;" ends in 52 just as "&#9552;" does and reads as the same ═.
// A slot with an unknown key adds nothing and reading goes on after it, so the ─ behind "&#9999;"
// is still found, while the four bytes left at the end are dropped.
TEST(BoxCharacters, DecodingReadsOnlyTheKeyOfEachWholeSlot) {
  EXPECT_EQ(DecodeRowText("&#9552;&#9553;"), "═║");
  EXPECT_EQ(DecodeRowText("&#1152;"), "═") << "another code point with a known key";
  EXPECT_EQ(DecodeRowText("&#9999;&#9472;&#95"), "─") << "unknown key, then a cut slot";
  EXPECT_EQ(DecodeRowText("&#9568;"), "╠");
}

}  // namespace
}  // namespace inscriber

// The Standard renderer: the sample word, trimming, widening and the rows that are dropped.
#include "tests/support/standard_renderer.h"

#include <gtest/gtest.h>

#include <random>

#include "catalog/styles.h"
#include "engine/admission.h"
#include "engine/standard_font.h"
#include "engine/unicode_text.h"
#include "tests/support/replace_all.h"

namespace inscriber {
namespace {

// The word goes through RenderWord, so characters the style does not draw are gone before drawing
// starts. FindStyle's result is dereferenced here, so the catalog must hold "standard".
std::vector<std::string> Render(std::u32string_view word) {
  return RenderWord(*FindStyle("standard"), word).inscription.pageRows;
}

// X for an ink cell and a full stop for a blank cell, widened as the renderer widens them.
std::vector<std::string> Widened(std::vector<std::string> cells) {
  for (std::string& row : cells) {
    for (char& cell : row) cell = cell == 'X' ? 'S' : '`';
    // Widening waits until the whole row is mapped, because it changes the row's length: "X.X"
    // becomes "S`S", then "lll`lll".
    row = ReplaceAll(row, "S", "lll");
  }
  return cells;
}

TEST(StandardRenderer, SampleWord) {
  const std::vector<std::string> expected = Widened({
      "XXXXX",
      "X...X",
      "X...X.XXX..X...X.X...X..XXX..XXX",
      "X...X.X..X.X..XX.XX.XX.X...X.X..X",
      "X...X.XXX..X.X.X.XXXXX.XXXXX.XXX",
      "X...X.X....XX..X.X.X.X.X.....X",
      "X...X.X....X...X.X...X..XXXX.X",
  });
  const std::vector<std::string> rows = Render(U"Пример");
  EXPECT_EQ(rows, expected);
  // Only the capital reaches row 0, and the blanks above the small letters are trimmed: five ink
  // cells of three characters make 15.
  EXPECT_EQ(rows[0], "lllllllllllllll");
  // Row 4 has 21 ink cells and 11 blanks before its last ink: 21 * 3 + 11 = 74.
  EXPECT_EQ(rows[4].size(), 74u);
}

struct RowCountCase {
  const char* name;
  std::u32string word;
  std::size_t rows;
};

TEST(StandardRenderer, RowsWithoutInkAreDropped) {
  // A row is dropped only when no letter of the word has ink in it. Small letters leave rows 0 and
  // 1 empty, so five remain; ё puts dots in row 0 but nothing in row 1, so six remain.
  const RowCountCase cases[] = {
      {"spaces only", U"   ", 0},
      {"small letters and digits", U"ае1239", 5},
      {"small yo keeps its dots", U"ёж", 6},
      {"capital yo alone", U"Ё", 6},
      {"small be rises to the top", U"аб", 7},
      {"capitals", U"ЖЩ", 7},
  };
  for (const RowCountCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Render(c.word).size(), c.rows);
  }
  const std::vector<std::string> yo = Render(U"Ё");
  EXPECT_EQ(yo[0], "`lll`lll") << "the dots stand right above the body";
  EXPECT_EQ(yo[1], "llllllllllll");
}

TEST(StandardRenderer, SpacesAtTheEdges) {
  EXPECT_EQ(Render(U"Да   "), Render(U"Да"));
  const std::vector<std::string> lead = Render(U" Да");
  const std::vector<std::string> plain = Render(U"Да");
  ASSERT_EQ(lead.size(), plain.size());
  // The space glyph is two blank cells wide and adds no ink, so the same rows survive and each
  // moves right by two.
  for (std::size_t i = 0; i < lead.size(); ++i) EXPECT_EQ(lead[i], "``" + plain[i]);
  const std::vector<std::string> gap = Render(U"Г Г");
  EXPECT_EQ(gap[0], "lllllllll```lllllllll") << "a space leaves three blank columns";
}

TEST(StandardRenderer, EmptyWordIsARangeError) {
  // Both words reach the renderer with no letters, the second because none of its characters is
  // admitted. A word of spaces differs: it gives zero rows without an error.
  for (const std::u32string& word : {std::u32string(), std::u32string(U"Latin,only!")}) {
    try {
      Render(word);
      ADD_FAILURE() << "no error";
    } catch (const RenderError& error) {
      EXPECT_STREQ(error.what(), "Range check error");
    }
  }
}

// The rows as the step-by-step procedure makes them: glyph rows appended, trailing blank cells
// removed one at a time, ink widened, inkless rows deleted one at a time.
std::vector<std::string> StepByStep(const std::vector<LetterCode>& word) {
  std::vector<std::string> rows(kStandardRowCount);
  for (const LetterCode code : word) {
    if (const StandardGlyph* glyph = FindStandardGlyph(code)) {
      for (std::size_t i = 0; i < kStandardRowCount; ++i) rows[i] += glyph->rows[i];
    }
  }
  // Needs at least one drawn glyph in the word, as back() requires a non-empty row. Trimming stops
  // at one cell, so a row without ink ends as exactly "`", the mark the deletion below looks for.
  for (std::string& row : rows) {
    while (row.back() == '`' && row.size() > 1) row.pop_back();
    row = ReplaceAll(row, "S", "lll");
  }
  for (std::size_t line = 0; line < rows.size();) {
    if (rows[line] == "`") {
      // The next row slides into this index, so line must not advance here.
      rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(line));
    } else {
      ++line;
    }
  }
  return rows;
}

TEST(StandardRenderer, RandomWordsMatchTheStepByStepProcedure) {
  const std::u32string alphabet =
      U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя0123456789 ";
  // The fixed seed gives the same words on every run.
  std::mt19937 random(20261216);
  for (int trial = 0; trial < 300; ++trial) {
    std::u32string word;
    const auto length = 1 + random() % 12;
    for (unsigned i = 0; i < length; ++i) word += alphabet[random() % alphabet.size()];
    SCOPED_TRACE(EncodeUtf8(word));
    const std::vector<LetterCode> codes = LetterCodesOf(AdmitLetters(word, IsStandardChar).text);
    EXPECT_EQ(RenderStandard(codes).pageRows, StepByStep(codes));
  }
}

}  // namespace
}  // namespace inscriber

// The cells, outline and braille drawings on small hand-drawn glyphs: the rows they give, the ink
// and blank a user chooses, trimming, dropped rows, contours between glyphs, braille dots across
// letters and bands, and rows written for the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/style_catalog.h"
#include "catalog/styles.h"

namespace inscriber {
namespace {

// A style of three glyphs: "o" a 2x2 block, "i" one cell in the middle row, "-" a blank glyph, in
// three rows; the header lines are given by each case.
Style MakeStyle(const std::string& header) {
  const std::string text = "inscriber style 1\nid: t\nname: T\nheight: 3\n" + header +
                           "glyph o\n##.\n##.\n...\n"
                           "glyph i\n..\n#.\n..\n"
                           "glyph -\n..\n..\n..\n";
  StyleBuilding building = BuildStyle(text);
  if (!building.style) ADD_FAILURE() << building.error->line << ": " << building.error->message;
  return std::move(*building.style);
}

struct Rows {
  std::vector<std::string> page;
  std::vector<std::string> clipboard;
};

Rows Draw(const Style& style, std::u32string_view word, const RenderOptions& options = {}) {
  Rows rows;
  RenderRows(style, AdmitLetters(word, style.admits), options,
             [&rows](std::string_view page, std::string_view clipboard) {
               rows.page.emplace_back(page);
               rows.clipboard.emplace_back(clipboard);
             });
  return rows;
}

struct DrawCase {
  const char* name;
  std::string header;
  std::u32string word;
  RenderOptions options;
  std::vector<std::string> clipboard;
};

TEST(StyleDrawing, DrawsCellsAndOutlines) {
  const DrawCase cases[] = {
      {"cells: trailing blanks trimmed, the empty bottom row dropped",
       "draw: cells\n",
       U"io",
       {},
       {"``llllll", "lll`llllll"}},
      {"cells: the user's ink and blank", "draw: cells\n", U"oi", {"X", "_"}, {"XX", "XX_X"}},
      {"cells: a word of blanks has no rows", "draw: cells\n", U"--", {}, {}},
      {"outline of one cell", "draw: outline\n", U"i", {}, {"┌┐", "└┘"}},
      {"outline of a block in double lines, stretched",
       "draw: outline\nline: double\nstretch: 2\n",
       U"o",
       {},
       {"╔═══╗", "║   ║", "╚═══╝"}},
      {"outline: two glyphs side by side, blank chosen",
       "draw: outline\nline: heavy\n",
       U"oi",
       {std::nullopt, "."},
       {"┏━┓", "┃.┃┏┓", "┗━┛┗┛"}},
      // Dots 1, 2, 4 and 5 are the block's four cells; the third row fills the band up as blank.
      {"braille: a block, the blank pattern after it cut", "draw: braille\n", U"o", {}, {"⠛"}},
      {"braille: a letter on an odd column shares its first pattern",
       "draw: braille\n",
       U"oi",
       {},
       {"⠛⠐"}},
      {"braille: a letter on an even column", "draw: braille\n", U"io", {}, {"⠂⠛"}},
      {"braille: a word of blanks has no rows", "draw: braille\n", U"--", {}, {}},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Rows rows = Draw(MakeStyle(c.header), c.word, c.options);
    EXPECT_EQ(rows.clipboard, c.clipboard);
    // The page keeps every space: each is a no-break space's reference there.
    std::vector<std::string> page = c.clipboard;
    for (std::string& row : page) {
      for (std::size_t at = row.find(' '); at != std::string::npos; at = row.find(' ', at)) {
        row.replace(at, 1, "&#160;");
      }
    }
    EXPECT_EQ(rows.page, page);
  }
}

TEST(StyleDrawing, BrailleTakesBandsOfFourRowsAndDropsBandsWithoutDots) {
  // Nine rows make three bands, the last filled up with three blank rows; the middle band has no
  // dot and is dropped. "x" is three columns wide, so "xx" pairs its columns across the letters.
  const std::string text =
      "inscriber style 1\nid: b\nname: B\ndraw: braille\nheight: 9\n"
      "glyph x\n#..\n.#.\n#..\n.#.\n...\n...\n...\n...\n##.\n";
  StyleBuilding building = BuildStyle(text);
  ASSERT_TRUE(building.style) << building.error->message;
  const Style& style = *building.style;
  EXPECT_FALSE(style.drawing->TakesInk());
  EXPECT_FALSE(style.drawing->TakesBlank());
  // Band one: dots 1, 3, 5 and 8 in the first pattern; the second "x" starts on a right half, its
  // first column dots 4 and 6, its second dots 2 and 7. Band three: dots 1 and 4, then 4, then 1.
  const Rows rows = Draw(style, U"xx");
  EXPECT_EQ(rows.clipboard, (std::vector<std::string>{"\u2895\u2828\u2842", "\u2809\u2808\u2801"}));
  EXPECT_EQ(rows.page, rows.clipboard);
  const RowsMeasure measure = MeasureRows(style, AdmitLetters(U"xx", style.admits));
  EXPECT_EQ(measure.rowCount, 2u);
  EXPECT_EQ(measure.pageUnits, 6u);
  EXPECT_EQ(measure.clipboardUnits, 6u);
}

TEST(StyleDrawing, BrailleStyleTakesNoInkOrBlank) {
  for (const char* header : {"ink: #\n", "blank: U+2800\n"}) {
    const StyleBuilding building =
        BuildStyle(std::string("inscriber style 1\nid: b\nname: B\ndraw: braille\nheight: 1\n") +
                   header + "glyph x\n#.\n");
    ASSERT_FALSE(building.style);
    EXPECT_NE(building.error->message.find("no ink or blank"), std::string::npos);
  }
}

TEST(StyleDrawing, PageRowsHaveMarkupCharactersAsReferences) {
  const Rows rows = Draw(MakeStyle("draw: cells\n"), U"oi", {"<&>", "\""});
  EXPECT_EQ(rows.clipboard[1], "<&><&>\"<&>");
  EXPECT_EQ(rows.page[1], "&#60;&#38;&#62;&#60;&#38;&#62;&#34;&#60;&#38;&#62;");
}

// The clipboard rows as a drawing streams them, each row's parts joined.
std::vector<std::string> Streamed(const Style& style, std::u32string_view word,
                                  const RenderOptions& options, std::size_t& longestRowParts) {
  std::vector<std::string> rows(1);
  std::size_t parts = 0;
  longestRowParts = 0;
  style.drawing->StreamClipboardRows(word, options, [&](std::string_view part, bool rowEnds) {
    rows.back().append(part);
    ++parts;
    if (!rowEnds) return;
    longestRowParts = std::max(longestRowParts, parts);
    parts = 0;
    rows.emplace_back();
  });
  EXPECT_TRUE(rows.back().empty()) << "the last part ended no row";
  rows.pop_back();
  return rows;
}

// A long word's rows come in parts that join into the rows as drawn whole, trimmed the same way,
// whether its pieces are copied at a fixed size (short ones) or at their own (long ink).
TEST(StyleDrawing, StreamedRowsAreTheDrawnRowsInParts) {
  std::u32string word;
  for (int i = 0; i < 30000; ++i) word += U"oi-o"[i % 4];
  word += U"i--";
  const struct {
    const char* header;
    RenderOptions options;
  } cases[] = {
      {"draw: cells\n", {}},
      {"draw: cells\n", {std::string(32, 'X'), std::string(3, '_')}},
      {"draw: braille\n", {}},
      {"draw: outline\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    const Style style = MakeStyle(c.header);
    std::size_t longestRowParts = 0;
    EXPECT_EQ(Streamed(style, word, c.options, longestRowParts),
              Draw(style, word, c.options).clipboard);
  }
  std::size_t cellParts = 0;
  Streamed(MakeStyle("draw: cells\n"), word, {}, cellParts);
  std::size_t brailleParts = 0;
  Streamed(MakeStyle("draw: braille\n"), word, {}, brailleParts);
  EXPECT_GT(cellParts, 1u);
  EXPECT_GT(brailleParts, 1u);

  // The Old style streams its character rows from its own tables.
  std::u32string russian;
  for (int i = 0; i < 12000; ++i) russian += U"Длинное слово"[i % 13];
  const Style& old = *FindStyle("old");
  const AdmittedWord cleaned = AdmitLetters(russian, old.admits);
  std::size_t oldParts = 0;
  EXPECT_EQ(Streamed(old, cleaned.text, {}, oldParts), Render(old, cleaned).ClipboardLines());
  EXPECT_GT(oldParts, 1u);
}

TEST(StyleDrawing, EmptyWordIsARangeError) {
  EXPECT_THROW(Draw(MakeStyle("draw: outline\n"), U"x"), RenderError);
}

}  // namespace
}  // namespace inscriber

// The whole Standard font against the rules every glyph keeps: codes, rows, widths, gap, heights.
#include "engine/standard_font.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace inscriber {
namespace {

// The codes the font draws, written out independently of the font's own table.
std::set<int> ExpectedCodes() {
  std::set<int> codes{32, 168, 184};
  for (int code = 48; code <= 57; ++code) codes.insert(code);
  for (int code = 192; code <= 255; ++code) codes.insert(code);
  return codes;
}

bool HasInk(std::string_view row) {
  return row.find(kInkCell) != std::string_view::npos;
}

// Which rows of a glyph carry ink: capitals fill all seven rows, small letters and digits rows 2
// to 6; б rises into rows 0 and 1; Ё and ё carry their dots in row 0 over a blank row 1.
std::string ExpectedInkRows(int code) {
  if (code == 32) return ".......";
  if (code == 168 || code == 184) return "X.XXXXX";
  if (code == 225) return "XXXXXXX";
  if (code >= 192 && code <= 223) return "XXXXXXX";
  return "..XXXXX";
}

TEST(StandardFont, EveryGlyphKeepsTheFontRules) {
  std::set<int> drawn;
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    const StandardGlyph* glyph = FindStandardGlyph(static_cast<LetterCode>(code));
    EXPECT_EQ(glyph != nullptr, IsStandardChar(static_cast<LetterCode>(code)));
    if (glyph == nullptr) continue;
    drawn.insert(code);

    const std::size_t width = glyph->rows[0].size();
    EXPECT_TRUE(width == 2 || (width >= 4 && width <= 8)) << width;
    EXPECT_EQ(width == 4, code == 195) << "only Г is four cells wide";
    std::string inkRows;
    for (const std::string_view row : glyph->rows) {
      EXPECT_EQ(row.size(), width) << row;
      EXPECT_EQ(row.find_first_not_of("S`"), std::string_view::npos) << row;
      EXPECT_EQ(row.back(), kBlankCell) << "the last column is the letter gap: " << row;
      inkRows += HasInk(row) ? 'X' : '.';
    }
    EXPECT_EQ(inkRows, ExpectedInkRows(code));
  }
  EXPECT_EQ(drawn, ExpectedCodes());
  EXPECT_EQ(StandardFontGlyphs().size(), 77u);
}

TEST(StandardFont, SmallYoIsSmallYeWithDots) {
  const StandardGlyph& yo = *FindStandardGlyph(184);
  const StandardGlyph& ye = *FindStandardGlyph(229);
  EXPECT_EQ(yo.rows[0], "`S`S``");
  for (std::size_t row = 1; row < kStandardRowCount; ++row) EXPECT_EQ(yo.rows[row], ye.rows[row]);
}

TEST(StandardFont, CapitalYoIsShorterThanCapitalYe) {
  const StandardGlyph& yo = *FindStandardGlyph(168);
  EXPECT_EQ(yo.rows[0], "`S`S`");
  EXPECT_EQ(yo.rows[1], "`````");
  EXPECT_EQ(FindStandardGlyph(197)->rows[1], "S````");
}

TEST(StandardFont, CapitalAIsDrawnExactly) {
  const StandardGlyph& a = *FindStandardGlyph(192);
  const std::array<std::string_view, 7> expected = {"``S```", "`S`S``", "`S`S``", "S```S`",
                                                    "SSSSS`", "S```S`", "S```S`"};
  EXPECT_EQ(a.rows, expected);
}

}  // namespace
}  // namespace inscriber

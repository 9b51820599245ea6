// Every built-in style against the rules a style keeps: the two classic styles admit what their
// admission tests admit, and every font style's glyph table keeps its height, its gap column, its
// cells and a set of characters within the repertoire that holds the whole Russian alphabet.
#include <gtest/gtest.h>

#include <set>

#include "embedded_style_files.h"
#include "old_style_font.h"
#include "standard_font.h"
#include "style_file.h"
#include "styles.h"

namespace inscription {
namespace {

// The characters a font style may draw, written out apart from the generator's own list.
bool InRepertoire(char32_t c) {
  const bool cyrillic = c >= 0x0400 && c <= 0x04FF;
  const bool ascii = c >= 0x20 && c <= 0x7E;
  const std::u32string quotes = U"«»–—…№‘’“”„";
  return cyrillic || ascii || quotes.find(c) != std::u32string::npos;
}

std::u32string RussianAlphabetAndDigits() {
  std::u32string letters = U"Ёё 0123456789";
  for (char32_t c = U'А'; c <= U'я'; ++c) letters.push_back(c);
  return letters;
}

TEST(BuiltInStyles, ClassicStylesComeFirstAndAdmitWhatTheyDid) {
  ASSERT_GE(BuiltInStyles().size(), 12u);
  EXPECT_EQ(BuiltInStyles()[0].name, "standard");
  EXPECT_EQ(BuiltInStyles()[1].name, "old");
  EXPECT_EQ(Styles().size(), 2u);
  for (char32_t c = 0; c < 0x3000; ++c) {
    const auto code = ToLetterCode(c);
    EXPECT_EQ(Styles()[0].admits(c), code && IsStandardChar(*code)) << static_cast<unsigned>(c);
    EXPECT_EQ(Styles()[1].admits(c), code && IsOldStyleChar(*code)) << static_cast<unsigned>(c);
  }
}

TEST(BuiltInStyles, EveryFontStyleKeepsTheRules) {
  std::set<std::string> ids;
  for (const EmbeddedStyleFile& embedded : EmbeddedStyleFiles()) {
    SCOPED_TRACE(std::string(embedded.fileName));
    const StyleFile file = ReadEmbeddedStyleFile(embedded.fileName);
    EXPECT_TRUE(ids.insert(file.id).second) << "ids are unique";
    EXPECT_EQ(std::string(embedded.fileName), file.id + ".style");
    if (file.draw == DrawMode::kText) continue;  // the Old style's tables, tested as fonts
    const Style* style = FindStyle(file.id);
    ASSERT_NE(style, nullptr);
    if (file.id != "standard") {
      for (const char32_t c : RussianAlphabetAndDigits()) {
        EXPECT_TRUE(style->admits(c)) << static_cast<unsigned>(c);
      }
    }
    std::set<char32_t> drawn;
    bool inkInFirstRow = false;
    bool inkInLastRow = false;
    for (const StyleGlyph& glyph : file.glyphs) {
      for (const char32_t c : glyph.characters) {
        EXPECT_TRUE(InRepertoire(c)) << static_cast<unsigned>(c);
        drawn.insert(c);
      }
      const std::size_t width = glyph.rows.front().size();
      EXPECT_GE(width, 2u);
      for (const std::string& row : glyph.rows) {
        EXPECT_EQ(row.size(), width);
        EXPECT_EQ(row.back(), '.') << "the last column is the gap before the next letter";
      }
      inkInFirstRow |= glyph.rows.front().find('#') != std::string::npos;
      inkInLastRow |= glyph.rows.back().find('#') != std::string::npos;
    }
    EXPECT_TRUE(inkInFirstRow && inkInLastRow) << "no row is blank in every glyph";
    for (char32_t c = 0; c < 0x3000; ++c) EXPECT_EQ(style->admits(c), drawn.contains(c));
  }
}

}  // namespace
}  // namespace inscription

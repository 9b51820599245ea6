// The preview page: its template, its exact byte form and the clipboard text.
#include "app/preview_page.h"

#include <gtest/gtest.h>

#include "catalog/styles.h"
#include "engine/unicode_text.h"
#include "tests/support/file_bytes.h"

namespace inscriber {
namespace {

// Checks the page's bytes against golden files, its lines against the template, and the clipboard
// text and row cuts against worked cases. Rows renders a word in a named style, and the page
// functions wrap those rows and a title into a page. Where a golden file is used, DecodePage gives
// a line-by-line comparison first for a readable message; the byte comparison after it also covers
// the byte order mark and any text after the last line end.
std::string ReadGolden(const char* name) {
  return testing::ReadFileBytes(std::filesystem::path(GOLDEN_DIR) / name);
}

// The page bytes back as lines, for a readable difference when a golden file does not match.
std::vector<std::string> DecodePage(std::string_view bytes) {
  std::u16string units;
  // Starts past the two bytes of the byte order mark and takes whole pairs, so an odd last byte is
  // ignored.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    // Low byte first: 1F 04 gives 0x041F, "П". Where char is signed, a byte above 0x7F would be
    // sign-extended without the casts and spoil the unit.
    units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                          (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = units.find(u"\r\n", start)) != std::u16string::npos;
       start = end + 2) {
    lines.push_back(EncodeUtf8(DecodeUtf16(std::u16string_view(units).substr(start, end - start))));
  }
  return lines;
}

std::vector<std::string> Rows(const char* style, std::u32string_view word) {
  return RenderWord(*FindStyle(style), word).inscription.pageRows;
}

TEST(PreviewPage, StartUpPageOfTheSampleWord) {
  const std::string bytes = PreviewPageBytes("Пример", Rows("standard", U"Пример"));
  // Two bytes of byte order mark and 806 UTF-16 units: 2 + 2 * 806 = 1614.
  EXPECT_EQ(bytes.size(), 1614u);
  EXPECT_TRUE(bytes.starts_with(std::string_view("\xFF\xFE<\0H\0T\0M\0L\0", 12)));
  EXPECT_TRUE(bytes.ends_with(std::string_view("L\0>\0\r\0\n\0", 8)));
  const std::string golden = ReadGolden("startup_page.html");
  EXPECT_EQ(DecodePage(bytes), DecodePage(golden));
  EXPECT_EQ(bytes, golden);
}

TEST(PreviewPage, OldStylePageCarriesReferences) {
  const std::string bytes = PreviewPageBytes("Да", Rows("old", U"Да"));
  const std::string golden = ReadGolden("old_style_da_page.html");
  EXPECT_EQ(DecodePage(bytes), DecodePage(golden));
  EXPECT_EQ(bytes, golden);
}

TEST(PreviewPage, Template) {
  const std::vector<std::string> rows = {"lll", "&#9552;"};
  const std::vector<std::string> lines = BuildPreviewPage("При мер", rows);
  // Five lines through the opening DIV, one per row and three from the closing DIV on: 5 + 2 + 3 =
  // 10.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "<HTML lang=en id=vkontakte xml:lang=\"en\" ");
  EXPECT_EQ(lines[1], "xmlns=\"http://www.w3.org/1999/xhtml\"><HEAD><TITLE>При мер</TITLE>");
  EXPECT_EQ(lines[4], "<DIV>");
  EXPECT_EQ(lines[5], "lll<br>");
  EXPECT_EQ(lines[6], "&#9552;<br>");
  EXPECT_EQ(lines[7], "</DIV>");
  EXPECT_EQ(lines[9], "</HTML>");
}

TEST(PreviewPage, WordOfSpacesGivesAnEmptyDiv) {
  const RenderedWord spaces = RenderWord(*FindStyle("standard"), U"  ");
  const std::vector<std::string> lines =
      BuildPreviewPage(EncodeUtf8(spaces.cleaned.text), spaces.inscription.pageRows);
  // Spaces alone give no rows in the standard style, which leaves 5 + 0 + 3 lines.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1], "xmlns=\"http://www.w3.org/1999/xhtml\"><HEAD><TITLE>  </TITLE>");
  EXPECT_EQ(lines[4], "<DIV>");
  EXPECT_EQ(lines[5], "</DIV>");
  EXPECT_EQ(ClipboardText(spaces.inscription.ClipboardLines()), "");
}

TEST(PreviewPage, OnePieceBytesEqualTheEncodedLines) {
  for (const auto& [style, word] :
       {std::pair{"standard", U"Ёлка 2026"}, std::pair{"old", U"Щука"}}) {
    const std::vector<std::string> rows = Rows(style, word);
    // The direct path and the one through BuildPreviewPage and EncodePageFile must agree byte for
    // byte, so a change to one needs the same in the other.
    EXPECT_EQ(PreviewPageBytes("Ёлка", rows), EncodePageFile(BuildPreviewPage("Ёлка", rows)));
  }
}

// The cut counts shown characters, not bytes: at 2 columns a row of three references keeps 14
// bytes, two whole references. A row cut to nothing stays in the list as an empty string.
TEST(ShownRowPrefixes, CountCharactersAsABrowserShowsThem) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::size_t columns;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"ASCII cells", {"lll```lll", "l"}, 4, {"lll`", "l"}},
      {"a reference is one character", {"&#9552;&#9553;&#9554;"}, 2, {"&#9552;&#9553;"}},
      {"references of the Old style's rows",
       {"&#9556;&#9552;", "&#9553;&#9472;"},
       1,
       {"&#9556;", "&#9553;"}},
      {"characters of several bytes stay whole", {"\xD0\x96\xD0\x96x"}, 1, {"\xD0\x96"}},
      {"a row shorter than the cut", {"ll", ""}, 10, {"ll", ""}},
      {"no columns", {"lll"}, 0, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShownRowPrefixes(c.rows, c.columns), c.expected);
  }
}

TEST(ClipboardText, EveryLineEndsInCarriageReturnAndLineFeed) {
  const std::string text = ClipboardText(Rows("standard", U"Пример"));
  EXPECT_EQ(text.size(), 343u);
  EXPECT_TRUE(text.starts_with("lllllllllllllll\r\nlll```lll\r\n"));
  EXPECT_TRUE(text.ends_with("``llllllllllll`lll\r\n"));
  const std::vector<std::string> lines = {"─╔", ""};
  // An empty line still gets its own line end, so two pairs stand in a row.
  EXPECT_EQ(ClipboardText(lines), "─╔\r\n\r\n");
}

}  // namespace
}  // namespace inscriber

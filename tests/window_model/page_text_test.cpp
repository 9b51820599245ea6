// The page read back as a browser shows it: the golden pages give their rows, references become
// characters, and the file's line breaks and other tags add nothing.
#include "window_model/page_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/inscriber_session.h"
#include "app/preview_page.h"
#include "catalog/styles.h"
#include "engine/unicode_text.h"

namespace inscriber {
namespace {

// Encodes each shown line to UTF-8, in order and with empty lines kept, so the UTF-32 result can
// be compared with rows held as std::string.
std::vector<std::string> Utf8Lines(const std::vector<std::u32string>& lines) {
  std::vector<std::string> utf8;
  for (const std::u32string& line : lines) utf8.push_back(inscriber::EncodeUtf8(line));
  return utf8;
}

// Reads in binary so the bytes arrive untranslated. A file that cannot be opened gives an empty
// string, not an error; the page then shows no lines and the comparison with real rows fails.
std::string Golden(const char* name) {
  std::ifstream file(std::filesystem::path(GOLDEN_DIR) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ShownPageLines, StartUpPageShowsTheSevenSampleRows) {
  const auto sample = inscriber::InscriberSession::SampleRows();
  EXPECT_EQ(Utf8Lines(ShownPageLines(Golden("startup_page.html"))),
            std::vector<std::string>(sample.begin(), sample.end()));
}

TEST(ShownPageLines, OldStylePageShowsTheBoxDrawingCharacters) {
  // The old style is taken by its place in the catalogue, so a change of order there breaks this
  // test.
  const auto& old = inscriber::Styles()[1];
  const auto rendered = inscriber::RenderWord(old, U"Да");
  EXPECT_EQ(Utf8Lines(ShownPageLines(Golden("old_style_da_page.html"))),
            rendered.inscription.ClipboardLines());
}

TEST(ShownPageLines, ReadsWhatThePageBuilderWrites) {
  struct Case {
    const char* label;
    std::vector<std::string> rows;
    std::vector<std::string> shown;
  };
  // Rows are markup, not plain text: 9552 is hexadecimal 2550, so the first reference gives ═ and
  // the second, x2551, gives ║.
  const std::vector<Case> cases = {
      {"no rows", {}, {}},
      {"references, decimal and hexadecimal",
       {"&#9552;&#x2551;x", "&amp;&lt;&gt;"},
       {"═║x", "&<>"}},
      {"spaces collapse and leave the ends", {"  a   b  "}, {"a b"}},
      {"an empty row is an empty line", {"a", "", "b"}, {"a", "", "b"}},
      {"a lone ampersand stays", {"a & b;"}, {"a & b;"}},
      {"other tags add nothing", {"<b>a</b>b"}, {"ab"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The rows go through the real page builder, so writer and reader are checked as a pair.
    EXPECT_EQ(Utf8Lines(ShownPageLines(inscriber::PreviewPageBytes("Слово", c.rows))), c.shown);
  }
}

// Text outside a DIV is not a row, and an empty page is accepted rather than failing.
TEST(ShownPageLines, PageWithoutDivShowsNothing) {
  EXPECT_TRUE(ShownPageLines("<HTML><BODY>text</BODY></HTML>").empty());
  EXPECT_TRUE(ShownPageLines("").empty());
}

}  // namespace
}  // namespace inscriber

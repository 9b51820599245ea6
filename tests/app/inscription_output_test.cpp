// The output formats: each format's bytes for a word, and a sink that stops taking them.
#include "app/inscription_output.h"

#include <gtest/gtest.h>

#include "app/preview_page.h"

namespace inscriber {
namespace {

// Compares each output format with rows rendered separately and joined by the expected line end,
// and checks the format table, a sink that refuses and a word with nothing left to draw. Words
// pass through AdmitLetters first, since the output functions take an already admitted word.
// Joined ends the last line too, so the final row of an output must carry its line end.
std::string Joined(const std::vector<std::string>& lines, std::string_view end) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append(end);
  return text;
}

TEST(InscriptionOutput, EachFormatOfBothStyles) {
  struct Case {
    const char* style;
    const char* format;
    std::string expected;
  };
  const Inscription standard = RenderWord(*FindStyle("standard"), U"Ёж 1").inscription;
  // The old style drops the space, so "Ёж 1" is admitted below as "Ёж1" and has to match this
  // render.
  const Inscription old = RenderWord(*FindStyle("old"), U"Ёж1").inscription;
  const Case cases[] = {
      {"standard", "rows", Joined(standard.pageRows, "\n")},
      {"standard", "refs", Joined(standard.pageRows, "\n")},
      {"standard", "clipboard", Joined(standard.pageRows, "\r\n")},
      {"standard", "page", PreviewPageBytes("Ёж 1", standard.pageRows)},
      {"old", "rows", Joined(*old.characterRows, "\n")},
      {"old", "refs", Joined(old.pageRows, "\n")},
      {"old", "clipboard", Joined(*old.characterRows, "\r\n")},
      {"old", "page", PreviewPageBytes("Ёж1", old.pageRows)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.style) + " " + c.format);
    const Style& style = *FindStyle(c.style);
    const AdmittedWord word = AdmitLetters(U"Ёж 1", style.admits);
    EXPECT_EQ(InscriptionOutput(style, word, FindOutputFormat(c.format)->format), c.expected);
  }
}

TEST(InscriptionOutput, TheFormatTableNamesEveryFormatOnce) {
  for (const OutputFormatEntry& entry : OutputFormats()) {
    // Comparing addresses also catches a name used twice, since the lookup can return only one of
    // the two entries.
    EXPECT_EQ(FindOutputFormat(entry.name), &entry);
    EXPECT_FALSE(entry.description.empty());
  }
  EXPECT_EQ(OutputFormats().front().format, OutputFormat::kRows) << "the default comes first";
  EXPECT_EQ(FindOutputFormat("png"), nullptr);
}

TEST(InscriptionOutput, NothingMoreAfterTheSinkRefusesAPiece) {
  const Style& style = *FindStyle("standard");
  const AdmittedWord word = AdmitLetters(U"Пример", style.admits);
  int pieces = 0;
  // The sink takes pieces 1 and 2 and refuses the third; a further call would raise the count to
  // 4.
  const bool taken = WriteInscriptionOutput(style, word, OutputFormat::kRows,
                                            [&pieces](std::string_view) { return ++pieces < 3; });
  EXPECT_FALSE(taken);
  EXPECT_EQ(pieces, 3);
}

TEST(InscriptionOutput, AnEmptyWordIsARangeCheckError) {
  const Style& style = *FindStyle("old");
  for (const OutputFormatEntry& entry : OutputFormats()) {
    // The old style admits no Latin letters, so "Hi" becomes an empty word.
    EXPECT_THROW(InscriptionOutput(style, AdmitLetters(U"Hi", style.admits), entry.format),
                 RenderError)
        << entry.name;
  }
}

}  // namespace
}  // namespace inscriber

// inscribe's notice of removed characters and --lines: what reaches standard output and standard
// error, and the exit status, for mixed, refused and empty lines.
#include <gtest/gtest.h>

#include "app/inscription_output.h"
#include "catalog/styles.h"
#include "tests/support/process_runner.h"

namespace inscriber {
namespace {

using testing::ProcessOptions;
using testing::ProcessResult;
using testing::RunProcess;

// The output of one word, from the library the command line prints through.
std::string Drawn(const char* style, std::u32string_view word, const char* format = "rows") {
  // The style and the format are both dereferenced without a check, so the names passed in must
  // exist in the catalogue.
  const Style& found = *FindStyle(style);
  return InscriptionOutput(found, AdmitLetters(word, found.admits),
                           FindOutputFormat(format)->format);
}

// One run of the command: a word or lines come from input unless the arguments hold them, and out,
// err and exitCode are compared in full.
struct LinesCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  std::string out;
  std::string err;
  int exitCode;
};

// Expected drawings come from the library, so these cases test what the command does around a
// drawing: which characters reach it, what separates two inscriptions and what is reported. With
// --lines one extra line end stands between two drawings, CR LF in the clipboard format. Refused
// lines leave no gap of their own: of "Да", an empty line, "Hi!" and "Нет 1", the first and last
// are drawn with a single separator. Line numbers still count the refused ones, and the status
// becomes 1 although the other lines are printed.
TEST(InscribeNoticeAndLines, PrintsWhatRemainsAndSaysWhatWent) {
  // Five letters went but four are named, as l occurs twice. The space of "Hello мир" is kept,
  // which is why the expected drawing begins with one.
  const std::string removedHelo =
      "inscribe: removed 5 characters that the standard style does not draw: H e l o\n";
  const LinesCase cases[] = {
      {"mixed word", {}, "Hello мир\n", Drawn("standard", U" мир"), removedHelo, 0},
      {"quiet", {"--quiet"}, "Hello мир\n", Drawn("standard", U" мир"), "", 0},
      {"quiet, short form", {"-q"}, "Hello мир\n", Drawn("standard", U" мир"), "", 0},
      {"only a final line break", {"--style", "old"}, "Мир\r\n", Drawn("old", U"Мир"), "", 0},
      {"invisible characters by code",
       {"--style", "old"},
       "Да\u200B\t!Да",
       Drawn("old", U"ДаДа"),
       "inscribe: removed 3 characters that the old style does not draw: U+200B U+0009 !\n",
       0},
      {"empty cleaned word", {}, "Hello\n", "", "inscribe: Range check error\n", 1},
      {"lines",
       {"--lines", "--style", "old"},
       "Да\nНет\n",
       Drawn("old", U"Да") + "\n" + Drawn("old", U"Нет"),
       "",
       0},
      {"lines ended by CR LF, clipboard format",
       {"--lines", "--format", "clipboard"},
       "Да\r\nНет\r\n",
       Drawn("standard", U"Да", "clipboard") + "\r\n" + Drawn("standard", U"Нет", "clipboard"),
       "",
       0},
      {"last line without its end",
       {"--lines", "-f", "refs"},
       "Да\nНет",
       Drawn("standard", U"Да", "refs") + "\n" + Drawn("standard", U"Нет", "refs"),
       "",
       0},
      {"empty and refused lines in the middle",
       {"--lines", "--style", "old"},
       "Да\n\nHi!\nНет 1\n",
       Drawn("old", U"Да") + "\n" + Drawn("old", U"Нет1"),
       "inscribe: line 2: Range check error\n"
       "inscribe: line 3: Range check error\n"
       "inscribe: line 4: removed 1 character that the old style does not draw: U+0020\n",
       1},
      {"quiet lines still report refused lines",
       {"--lines", "-q"},
       "Мир!\n?\n",
       Drawn("standard", U"Мир"),
       "inscribe: line 2: Range check error\n",
       1},
      {"a lone CR is removed, not a line end",
       {"--lines"},
       "Да\rНет\n",
       Drawn("standard", U"ДаНет"),
       "inscribe: line 1: removed 1 character that the standard style does not draw: U+000D\n",
       0},
      {"lines from the arguments",
       {"--lines", "Да\nНет"},
       "",
       Drawn("standard", U"Да") + "\n" + Drawn("standard", U"Нет"),
       "",
       0},
      {"no lines at all", {"--lines"}, "", "", "", 0},
  };
  for (const LinesCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessOptions options;
    // Every case sets the input, if only to an empty string, so the command has a defined standard
    // input.
    options.input = c.input;
    const ProcessResult result = RunProcess(INSCRIBE_PATH, c.arguments, options);
    EXPECT_EQ(result.exitCode, c.exitCode);
    // Compared as a truth value, so that a failure prints the drawing as rows and not as one
    // escaped string.
    EXPECT_TRUE(result.out == c.out) << result.out;
    EXPECT_EQ(result.err, c.err);
  }
}

}  // namespace
}  // namespace inscriber

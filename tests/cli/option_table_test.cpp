// The option table drives inscribe's parser and the Options list of --help: the list keeps its
// bytes, and the parser takes every option as the table spells it.
#include "cli/option_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

namespace inscriber::cli {
namespace {

using Arguments = std::vector<std::string_view>;

// The UsageError the arguments give, or an empty text when they parse.
std::string UsageErrorOf(const Arguments& arguments) {
  // Only UsageError is caught; another exception escapes and fails the calling test.
  try {
    ParseArguments(arguments);
  } catch (const UsageError& error) {
    return error.what();
  }
  return {};
}

TEST(OptionTable, OptionsListKeepsItsColumnsAndLineBreaks) {
  // Descriptions start after 23 characters: "  -s, --style NAME" takes 18 and gets 5 spaces. "
  // --style-file FILE" fills all 23 by itself, so its description follows after two spaces, while
  // its continuation line returns to the common column.
  EXPECT_EQ(
      OptionListText(),
      "  -s, --style NAME     lettering style, one of the Styles below (default: standard)\n"
      "  -f, --format NAME    what to print: rows|refs|page|clipboard (default: rows)\n"
      "      --ink TEXT       what an ink cell becomes, in a style drawn in cells\n"
      "      --blank TEXT     what a blank cell becomes (in an outline: where no line runs)\n"
      "      --gallery        draw the word in every style, each under its name\n"
      "      --check          say whether the style (every style without --style) keeps its\n"
      "                       shape in each reading font, for the word or else the Russian\n"
      "                       alphabet and the digits, and exit\n"
      "      --fit FONT       choose the ink and blank that keep a cell style's grid in the\n"
      "                       reading font FONT (see Reading fonts below)\n"
      "      --lines          draw every line of the input as a word of its own, with an\n"
      "                       empty line between two inscriptions\n"
      "      --save DIR       also write DIR/main.html, the preview page\n"
      "      --word-file FILE read the word from FILE\n"
      "      --style-file FILE  draw with the style file, FIGlet font (.flf) or TOIlet font\n"
      "                       (.tlf) FILE, plain or zipped\n"
      "      --layout NAME    lay a font's letters out full (full width), fit (touching) or\n"
      "                       smush (merged), instead of as the font asks\n"
      "      --export-font STYLE  write a built-in style drawn in cells as a font, to standard\n"
      "                       output or to the one FILE given; --format flf or tlf (default:\n"
      "                       flf when its ink and blank are ASCII)\n"
      "  -q, --quiet          say nothing about removed characters, and count the problems\n"
      "                       of your style files in one line\n"
      "      --list-styles    list the styles and exit\n"
      "  -h, --help           show this help and exit\n"
      "      --version        show the version and the licence and exit\n"
      "  --                   every later argument is a WORD, even one starting with '-'\n");
  // The list already ends in a newline, so the one before "Styles:" makes the blank line between
  // the two sections.
  EXPECT_NE(HelpText().find("\nOptions:\n" + OptionListText() + "\nStyles:\n"), std::string::npos);
}

TEST(OptionTable, EverySpellingFindsItsOwnRowAndNoOther) {
  std::set<std::string_view> spellings;
  // Rows are taken by reference because the address is compared below: FindOption must return a
  // pointer into this same table, and a copied row would never match.
  for (const OptionRow& row : OptionRows()) {
    for (const std::string_view spelling : {row.name, row.shortName}) {
      // An empty spelling means that the row has none of that kind; counting it would report the
      // second such row as a duplicate.
      if (spelling.empty()) continue;
      EXPECT_TRUE(spellings.insert(spelling).second) << spelling << " is spelt twice";
      EXPECT_EQ(FindOption(spelling), &row) << spelling;
    }
  }
  // The empty text must find nothing even though rows may have an empty short name. "--style=old"
  // is unknown as well, since the lookup expects the bare name with any value already split off.
  for (const std::string_view unknown : {"", "-", "---", "--colour", "-x", "--style=old"}) {
    EXPECT_EQ(FindOption(unknown), nullptr) << unknown;
  }
}

// A row that shows a value in the help needs one, and a switch refuses one, in every spelling.
TEST(OptionTable, ParserTakesAValueExactlyWhereTheHelpShowsOne) {
  for (const OptionRow& row : OptionRows()) {
    // "--" is left out because it is no ordinary switch: with "=" attached it is refused as a
    // malformed option, not as one that takes no value.
    if (row.key == OptionKey::kEndOfOptions) continue;
    for (const std::string_view spelling : {row.name, row.shortName}) {
      if (spelling.empty()) continue;
      if (row.argument.empty()) {
        // A word right behind the switch must cause no complaint.
        EXPECT_EQ(UsageErrorOf({spelling, "Да"}), "") << spelling;
      } else {
        // Nothing follows the option, so its value is missing, and the message repeats the
        // spelling that was typed, short or long.
        EXPECT_EQ(UsageErrorOf({spelling}), "option '" + std::string(spelling) + "' needs a value");
      }
    }
    // Only the long name is tried with "=". For "--quiet=yes" the message names "--quiet" and
    // leaves the value out.
    if (row.argument.empty()) {
      const std::string withValue = std::string(row.name) + "=yes";
      EXPECT_EQ(UsageErrorOf({withValue}), "option '" + std::string(row.name) + "' takes no value");
    }
  }
}

TEST(OptionTable, ShortLongAndInlineSpellingsMeanTheSame) {
  // Each list in spellings is parsed on its own, and obeyed must hold for all of the results.
  struct Case {
    std::vector<Arguments> spellings;
    std::function<bool(const CommandLine&)> obeyed;
  };
  const Case cases[] = {
      {{{"-s", "old"}, {"--style", "old"}, {"--style=old"}},
       [](const CommandLine& line) { return line.styleName == "old"; }},
      {{{"-f", "refs"}, {"--format", "refs"}, {"--format=refs"}},
       [](const CommandLine& line) { return line.format == OutputFormat::kRefs; }},
      {{{"-f", "tlf", "--export-font", "neat"}, {"--export-font=neat", "--format=tlf"}},
       [](const CommandLine& line) {
         // One spelling gives the format before --export-font and the other after it, so the
         // meaning of "tlf" must not depend on the order of the options.
         return line.action == Action::kExportFont && line.exportedStyle == "neat" &&
                line.exportFormat == figlet::ExportFormat::kTlf;
       }},
      {{{"-q"}, {"--quiet"}}, [](const CommandLine& line) { return line.quiet; }},
      {{{"-h"}, {"--help"}}, [](const CommandLine& line) { return line.action == Action::kHelp; }},
      {{{"--", "-s", "--style=old"}},
       [](const CommandLine& line) {
         // Both halves matter: the arguments after "--" stay words in their order, and none of
         // them sets the style.
         return !line.styleName && line.words == std::vector<std::string>{"-s", "--style=old"};
       }},
  };
  for (const Case& testCase : cases) {
    for (const Arguments& arguments : testCase.spellings) {
      // ParseArguments throws on arguments it refuses, so a rejected spelling fails the test
      // through the exception before obeyed is asked.
      EXPECT_TRUE(testCase.obeyed(ParseArguments(arguments))) << arguments.front();
    }
  }
}

}  // namespace
}  // namespace inscriber::cli

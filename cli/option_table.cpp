// inscribe's options, one row each, and the help's Options list made from them.
#include "cli/option_table.h"

#include <algorithm>
#include <array>

#include "app/inscription_output.h"
#include "figlet_fonts/font_export.h"

namespace inscriber::cli {
namespace {

using enum OptionKey;
using enum OptionValues;

// Holds the options as constant rows and derives from them the lookup by spelling, the help list
// and the completion names. OptionListText walks the rows in table order, taking the left column
// from OptionTerm and the text from OptionHelp, which fills the placeholders through DefaultValue
// and Choices. A row's `values` decides both what fills those placeholders and what
// CompletionNames offers, so a help text with {default} or {choices} needs a matching `values`, or
// the placeholder turns into empty text. The help works on the caller's styles, the completion on
// the built-in ones.
constexpr std::array kRows = {
    OptionRow{kStyle, "--style", "-s", "NAME",
              "lettering style, one of the Styles below (default: {default})", kStyleNames},
    OptionRow{kFormat, "--format", "-f", "NAME", "what to print: {choices} (default: {default})",
              kFormatNames},
    OptionRow{kInk, "--ink", "", "TEXT", "what an ink cell becomes, in a style drawn in cells"},
    OptionRow{kBlank, "--blank", "", "TEXT",
              "what a blank cell becomes (in an outline: where no line runs)"},
    OptionRow{kGallery, "--gallery", "", "", "draw the word in every style, each under its name"},
    OptionRow{kCheck, "--check", "", "",
              "say whether the style (every style without --style) keeps its\n"
              "shape in each reading font, for the word or else the Russian\n"
              "alphabet and the digits, and exit"},
    OptionRow{kFit, "--fit", "", "FONT",
              "choose the ink and blank that keep a cell style's grid in the\n"
              "reading font FONT (see Reading fonts below)"},
    OptionRow{kLines, "--lines", "", "",
              "draw every line of the input as a word of its own, with an\n"
              "empty line between two inscriptions"},
    OptionRow{kSave, "--save", "", "DIR", "also write DIR/main.html, the preview page", kFolders},
    OptionRow{kWordFile, "--word-file", "", "FILE", "read the word from FILE", kFiles},
    OptionRow{kStyleFile, "--style-file", "", "FILE",
              "draw with the style file, FIGlet font (.flf) or TOIlet font\n"
              "(.tlf) FILE, plain or zipped",
              kFiles},
    OptionRow{kLayout, "--layout", "", "NAME",
              "lay a font's letters out full (full width), fit (touching) or\n"
              "smush (merged), instead of as the font asks"},
    OptionRow{kExportFont, "--export-font", "", "STYLE",
              "write a built-in style drawn in cells as a font, to standard\n"
              "output or to the one FILE given; --format flf or tlf (default:\n"
              "flf when its ink and blank are ASCII)"},
    OptionRow{kQuiet, "--quiet", "-q", "",
              "say nothing about removed characters, and count the problems\n"
              "of your style files in one line"},
    OptionRow{kListStyles, "--list-styles", "", "", "list the styles and exit"},
    OptionRow{kHelp, "--help", "-h", "", "show this help and exit"},
    OptionRow{kVersion, "--version", "", "", "show the version and the licence and exit"},
    OptionRow{kEndOfOptions, "--", "", "",
              "every later argument is a WORD, even one starting with '-'"},
};

// The help's left column: the terms end before this column, or else two spaces before the help.
constexpr std::size_t kHelpColumn = 23;

// The separator is added only once something has been written, so a, b and c give "a|b|c" and an
// empty list gives an empty string. Any entry type with a `name` will do, which lets styles and
// output formats share it.
std::string JoinedNames(const auto& entries) {
  std::string names;
  for (const auto& entry : entries) {
    if (!names.empty()) names += '|';
    names += entry.name;
  }
  return names;
}

// The default is the first entry of its list, so reordering the styles or the output formats
// changes what the help announces. `styles` must not be empty for a row of style names, since
// front() needs an element.
std::string DefaultValue(const OptionRow& row, std::span<const Style> styles) {
  if (row.values == kStyleNames) return styles.front().name;
  if (row.values == kFormatNames) return std::string(OutputFormats().front().name);
  return {};
}

// The names the help lists as an option's values: the font formats are listed apart, for they
// are only for --export-font.
std::string Choices(const OptionRow& row, std::span<const Style> styles) {
  if (row.values == kStyleNames) return JoinedNames(styles);
  if (row.values == kFormatNames) return JoinedNames(OutputFormats());
  return {};
}

// Fills the first occurrence only, and leaves the text alone when the field is absent, so
// OptionHelp can call it for both fields on every row.
void Replace(std::string& text, std::string_view field, const std::string& value) {
  if (const std::size_t at = text.find(field); at != std::string::npos) {
    text.replace(at, field.size(), value);
  }
}

}  // namespace

std::span<const OptionRow> OptionRows() {
  return kRows;
}

const OptionRow* FindOption(std::string_view spelling) {
  const auto row = std::find_if(kRows.begin(), kRows.end(), [&](const OptionRow& candidate) {
    // Without the emptiness test, an empty spelling would match the first row that has no short
    // name, --ink.
    return candidate.name == spelling ||
           (!candidate.shortName.empty() && candidate.shortName == spelling);
  });
  // The pointer leads into the static table, so it stays valid for the whole run.
  return row == kRows.end() ? nullptr : &*row;
}

std::string OptionTerm(const OptionRow& row) {
  std::string term;
  if (!row.shortName.empty()) term.append(row.shortName).append(", ");
  term.append(row.name);
  if (!row.argument.empty()) term.append(" ").append(row.argument);
  return term;
}

std::string OptionHelp(const OptionRow& row, std::span<const Style> styles) {
  std::string help(row.help);
  Replace(help, "{default}", DefaultValue(row, styles));
  Replace(help, "{choices}", Choices(row, styles));
  return help;
}

// The views point into the names held by the style and format tables instead of copying them. A
// row with other `values` gives an empty list, even one that takes a NAME, such as --layout.
std::vector<std::string_view> CompletionNames(const OptionRow& row) {
  std::vector<std::string_view> names;
  if (row.values == kStyleNames) {
    for (const Style& style : BuiltInStyles()) names.push_back(style.name);
  } else if (row.values == kFormatNames) {
    for (const OutputFormatEntry& format : OutputFormats()) names.push_back(format.name);
    // --format also names the font formats of --export-font.
    for (const std::string_view name : figlet::ExportFormatNames()) names.push_back(name);
  }
  return names;
}

std::string OptionListText(std::span<const Style> styles) {
  std::string text;
  for (const OptionRow& row : kRows) {
    // Long names line up after the short ones; "--" is no name and stands at the start.
    const bool besideShortNames = row.shortName.empty() && row.key != kEndOfOptions;
    // Six is the usual indent of two plus the four characters of "-s, ", so that long names start
    // in the same column.
    std::string line(besideShortNames ? 6 : 2, ' ');
    line.append(OptionTerm(row));
    // "  -s, --style NAME" is 18 characters and gets 5 spaces to reach 23. "      --style-file
    // FILE" is already 23, so it takes the two-space gap and its help starts at 25.
    line.append(line.size() < kHelpColumn ? kHelpColumn - line.size() : 2, ' ');
    const std::string help = OptionHelp(row, styles);
    for (const char c : help) {
      line += c;
      // Continuation lines start at the help column even when a long term has pushed the first
      // line further right.
      if (c == '\n') line.append(kHelpColumn, ' ');
    }
    text.append(line).append("\n");
  }
  return text;
}

}  // namespace inscriber::cli

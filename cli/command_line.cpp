// Parses inscribe's options by the rows of the option table and writes its help from the same
// tables.
#include "cli/command_line.h"

#include <algorithm>

#include "app/utf8_path.h"
#include "catalog/style_catalog.h"
#include "cli/option_table.h"
#include "engine/cell_string.h"
#include "engine/safe_text.h"
#include "engine/style_file.h"
#include "reading_fonts/fitted_options.h"

namespace inscriber::cli {
namespace {

// Joins the name of each entry with '|', so three entries a, b and c give "a|b|c" and an empty
// table gives an empty string. It takes anything whose elements have a name that can be appended
// to a string, which lets the style list and the format table share it in error messages.
std::string Names(const auto& entries) {
  std::string names;
  for (const auto& entry : entries) {
    if (!names.empty()) names += '|';
    names += entry.name;
  }
  return names;
}

// Compares names exactly, case included, and the first match wins. The reference points into the
// caller's span, and ResolveStyle stores its address in the command line, so the styles must
// outlive that command line.
const Style& ParseStyle(std::string_view name, std::span<const Style> styles) {
  for (const Style& style : styles) {
    if (style.name == name) return style;
  }
  throw UsageError("unknown style '" + std::string(name) + "' (styles: " + Names(styles) +
                   "; see inscribe --list-styles)");
}

// What --ink or --blank gives: the same limits as a style file's ink and blank.
std::string ParseCellString(std::string_view option, std::string_view value) {
  if (!IsCellString(value)) {
    throw UsageError("option '" + std::string(option) + "' takes 1 to " +
                     std::to_string(kMaxCellStringBytes) +
                     " bytes of UTF-8 text without control characters");
  }
  return std::string(value);
}

// Never returns nullptr, because an unknown id throws. A null `fit` in the command line therefore
// means that --fit was not given.
const reading::ReadingFont* ParseReadingFont(std::string_view id) {
  if (const reading::ReadingFont* font = reading::FindReadingFont(id)) return font;
  throw UsageError("unknown reading font '" + std::string(id) +
                   "' (reading fonts: " + reading::ReadingFontIds() + ")");
}

// Dereferences the chosen style, so ResolveStyle calls it only once the style is set. Apart from
// the two early returns it runs whatever the action is: --list-styles with --ink is still refused
// when the style in force takes no ink.
void CheckCellStrings(const CommandLine& commandLine) {
  // The gallery and the check take each style's own where it has none to choose.
  if (commandLine.action == Action::kGallery) return;
  // Without a chosen style, the style in force is only the first of the list, and its drawing must
  // not decide whether --ink or --blank is allowed for the check.
  if (commandLine.action == Action::kCheck && !commandLine.styleChosen) return;
  const StyleDrawing& drawing = *commandLine.style->drawing;
  const std::string& name = commandLine.style->name;
  if (commandLine.fit && !drawing.TakesInk() && commandLine.action != Action::kGallery) {
    throw UsageError("the " + name + " style is not drawn in cells: --fit is for cell styles");
  }
  // Ink and blank are asked of the drawing separately, so a drawing that takes one but not the
  // other is refused only for the one it lacks.
  if (commandLine.options.ink && !drawing.TakesInk()) {
    throw UsageError("the " + name + " style has no ink to choose: --ink is for cell styles");
  }
  if (commandLine.options.blank && !drawing.TakesBlank()) {
    throw UsageError("the " + name + " style has no blank to choose");
  }
}

// The width of the name column: the longest name, counted as at least 10, plus a gap of 2. Longest
// names of 8 and 14 bytes give 12 and 16. StyleListText subtracts each name's size from this, so
// it must measure the same styles it prints, or the unsigned difference could wrap.
std::size_t NameColumnWidth(std::span<const Style> styles) {
  std::size_t widest = 10;
  for (const Style& style : styles) widest = std::max(widest, style.name.size());
  return widest + 2;
}

OutputFormat ParseFormat(std::string_view name) {
  if (const OutputFormatEntry* entry = FindOutputFormat(name)) return entry->format;
  throw UsageError("unknown format '" + std::string(name) +
                   "' (formats: " + Names(OutputFormats()) + ")");
}

// The layout names in the message are written by hand, unlike those of styles and formats, so a
// change to what ParseLayoutOverride accepts has to be repeated here.
figlet::LayoutOverride ParseLayout(std::string_view name) {
  if (const auto layout = figlet::ParseLayoutOverride(name)) return *layout;
  throw UsageError("unknown layout '" + std::string(name) + "' (layouts: full|fit|smush)");
}

// A font written with --export-font takes no word, the file to write at most.
void CheckExport(const CommandLine& commandLine) {
  // This can only be judged once all arguments are read: --format flf may stand before the
  // --export-font that makes it valid, and a later option may still replace the action.
  if (commandLine.exportFormat && commandLine.action != Action::kExportFont) {
    throw UsageError("--format flf and --format tlf are for --export-font");
  }
  if (commandLine.action != Action::kExportFont) return;
  if (commandLine.words.size() > 1 || commandLine.wordFile || commandLine.saveFolder ||
      commandLine.eachLine) {
    throw UsageError("--export-font takes a style and at most the name of the file to write");
  }
}

// Splits "--name=value" into its two halves; other arguments have no inline value.
struct Option {
  // Both halves are views into the argument, so they live only as long as its text does.
  std::string_view name;
  // Absent and empty are different: "--ink=" carries an empty value, while "--ink" carries none
  // and takes the next argument.
  std::optional<std::string_view> inlineValue;
};

// Splits at the first '=', so "--ink==" gives the name "--ink" and the value "=". An argument with
// a single dash is never split and is looked up whole, '=' included.
Option SplitOption(std::string_view argument) {
  const auto equals = argument.find('=');
  if (argument.starts_with("--") && equals != std::string_view::npos) {
    return {argument.substr(0, equals), argument.substr(equals + 1)};
  }
  return {argument, std::nullopt};
}

// Options that cannot be obeyed together.
void CheckCombinations(const CommandLine& commandLine) {
  // ParseArguments calls this after its loop, so the order in which the options were given does
  // not matter. It looks at no style: what depends on the style is checked later by
  // CheckCellStrings.
  if (commandLine.wordFile && !commandLine.words.empty()) {
    throw UsageError("give the word either as arguments or with --word-file, not both");
  }
  if (commandLine.eachLine &&
      (commandLine.saveFolder || commandLine.format == OutputFormat::kPage)) {
    throw UsageError("--lines cannot be used with --save or --format page: a page holds one word");
  }
  if (commandLine.action == Action::kGallery && (commandLine.eachLine || commandLine.saveFolder ||
                                                 commandLine.format == OutputFormat::kPage)) {
    throw UsageError(
        "--gallery prints rows: it cannot be used with --lines, --save or --format page");
  }
  if (commandLine.action == Action::kCheck &&
      (commandLine.eachLine || commandLine.saveFolder || commandLine.fit)) {
    throw UsageError("--check prints a report: it cannot be used with --lines, --save or --fit");
  }
  CheckExport(commandLine);
}

// --format names either what to print or, with --export-font, the font format to write.
void ApplyFormat(CommandLine& commandLine, std::string_view name) {
  // The export formats are tried first, and any other name goes to ParseFormat, which throws for
  // an unknown one. The two kinds are kept in separate fields, so that CheckExport can tell that
  // an export format was asked for.
  if (const auto exportFormat = figlet::ParseExportFormat(name)) {
    commandLine.exportFormat = exportFormat;
  } else {
    commandLine.format = ParseFormat(name);
  }
}

// Does what the row's option asks; a switch's value is empty. Every key has its case, so that an
// option added to the table without being obeyed does not compile.
void Apply(CommandLine& commandLine, const OptionRow& row, std::string_view value) {
  // A repeated option overwrites its earlier value. The options that choose an action all write
  // the same field, so the last one wins: "--check --gallery" shows the gallery.
  switch (row.key) {
    case OptionKey::kStyle:
      commandLine.styleName = std::string(value);
      // The style name and the style file are both kept, and this flag records which was given
      // last, for ResolveStyle to choose by.
      commandLine.styleFileLast = false;
      break;
    case OptionKey::kStyleFile:
      commandLine.styleFile = std::string(value);
      commandLine.styleFileLast = true;
      break;
    case OptionKey::kFormat:
      ApplyFormat(commandLine, value);
      break;
    case OptionKey::kInk:
      commandLine.options.ink = ParseCellString(row.name, value);
      break;
    case OptionKey::kBlank:
      commandLine.options.blank = ParseCellString(row.name, value);
      break;
    case OptionKey::kFit:
      commandLine.fit = ParseReadingFont(value);
      break;
    case OptionKey::kLayout:
      commandLine.layout = ParseLayout(value);
      break;
    case OptionKey::kSave:
      // The argument is UTF-8, whereas a path made directly from a narrow string is read in the
      // system's own encoding, which on Windows need not be UTF-8.
      commandLine.saveFolder = PathFromUtf8(value);
      break;
    case OptionKey::kWordFile:
      commandLine.wordFile = PathFromUtf8(value);
      break;
    case OptionKey::kExportFont:
      commandLine.action = Action::kExportFont;
      // Kept as given: neither the parsing nor ResolveStyle looks this name up, so an unknown one
      // raises no error here.
      commandLine.exportedStyle = value;
      break;
    case OptionKey::kLines:
      commandLine.eachLine = true;
      break;
    case OptionKey::kQuiet:
      commandLine.quiet = true;
      break;
    case OptionKey::kGallery:
      commandLine.action = Action::kGallery;
      break;
    case OptionKey::kCheck:
      commandLine.action = Action::kCheck;
      break;
    case OptionKey::kListStyles:
      commandLine.action = Action::kListStyles;
      break;
    case OptionKey::kHelp:
      commandLine.action = Action::kHelp;
      break;
    case OptionKey::kVersion:
      commandLine.action = Action::kVersion;
      break;
    case OptionKey::kEndOfOptions:
      break;  // the parser ends the options itself
  }
}

}  // namespace

// Finds the value of the first --style-file without parsing the rest, stopping at "--" because
// what follows is words. It raises no usage error of its own: unknown options are passed over, and
// an option standing last without a value gives nothing. The result is a view into the arguments.
std::optional<std::string_view> StyleFileArgument(std::span<const std::string_view> arguments) {
  for (std::size_t i = 0; i < arguments.size() && arguments[i] != "--"; ++i) {
    const Option option = SplitOption(arguments[i]);
    const OptionRow* row = FindOption(option.name);
    if (row == nullptr || row->key != OptionKey::kStyleFile) continue;
    if (option.inlineValue) return option.inlineValue;
    if (i + 1 < arguments.size()) return arguments[i + 1];
  }
  return std::nullopt;
}

// The arguments are parsed and checked before any style is looked up, so a malformed option is
// reported ahead of an unknown style. The result points at one of `styles` or at `fileStyle`,
// which must outlive it.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments,
                             std::span<const Style> styles, const Style* fileStyle) {
  CommandLine commandLine = ParseArguments(arguments);
  ResolveStyle(commandLine, styles, fileStyle);
  return commandLine;
}

void ResolveStyle(CommandLine& commandLine, std::span<const Style> styles, const Style* fileStyle) {
  // The file's style wins when it was given last or no name was given. "--style a --style-file b"
  // takes the file, the reverse order takes the style named a, and a null fileStyle leaves the
  // choice to the name.
  const bool byFile = fileStyle != nullptr && (commandLine.styleFileLast || !commandLine.styleName);
  if (byFile) {
    commandLine.style = fileStyle;
  } else {
    // With neither a name nor a file, the first style is the default, so `styles` must not be
    // empty.
    commandLine.style =
        commandLine.styleName ? &ParseStyle(*commandLine.styleName, styles) : &styles.front();
  }
  commandLine.styleChosen = byFile || commandLine.styleName;
  CheckCellStrings(commandLine);
}

// Leaves `style` unset, because it knows no styles; ResolveStyle has to follow before the style is
// used. Parsing does not stop at --help or --version, so a bad option after them still throws.
CommandLine ParseArguments(std::span<const std::string_view> arguments) {
  CommandLine commandLine;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // A lone "-" and an empty argument are words. Any other word that begins with a dash has to
    // come after "--".
    if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
      commandLine.words.emplace_back(argument);
      continue;
    }
    const Option option = SplitOption(argument);
    const OptionRow* row = FindOption(option.name);
    if (row == nullptr) {
      throw UsageError("unknown option '" + std::string(argument) + "' (see inscribe --help)");
    }
    // Tested before the switch case, since "--" must change the loop's own state. "--=x" splits
    // into the name "--" and the value "x", and is refused here.
    if (row->key == OptionKey::kEndOfOptions) {
      if (option.inlineValue) {
        throw UsageError("malformed option '" + std::string(argument) + "' (see inscribe --help)");
      }
      optionsEnded = true;
    } else if (row->argument.empty()) {
      if (option.inlineValue) {
        throw UsageError("option '" + std::string(option.name) + "' takes no value");
      }
      Apply(commandLine, *row, {});
    } else if (option.inlineValue) {
      Apply(commandLine, *row, *option.inlineValue);
    } else if (i + 1 < arguments.size()) {
      // Takes the next argument whatever it looks like, so "--ink --" sets the ink to "--" and
      // does not end the options. Advancing i keeps the value from being read again as a word or
      // an option.
      Apply(commandLine, *row, arguments[++i]);
    } else {
      throw UsageError("option '" + std::string(option.name) + "' needs a value");
    }
  }
  CheckCombinations(commandLine);
  return commandLine;
}

std::string HelpText(std::span<const Style> styles) {
  return HelpIntroText() + "\nOptions:\n" + OptionListText(styles) + HelpReferenceText(styles);
}

std::string HelpIntroText() {
  return "Usage: inscribe [OPTION...] [WORD...]\n"
         "Draws a Russian word as a large inscription of text characters.\n"
         "\n"
         "The word is the WORD arguments joined by single spaces, or the whole UTF-8 content of\n"
         "FILE, or else the whole of standard input. Characters the style does not draw are\n"
         "removed, and a notice on standard error says which; a final line break is not counted.\n";
}

std::string HelpReferenceText(std::span<const Style> styles) {
  // The limits quoted below, 1000 files and 64 MiB, repeat kMaxStyleFiles and kMaxStyleFolderBytes
  // by hand and must change with them.
  std::string text =
      "\nStyles:\n" + StyleListText(styles) +
      "\nYour own styles: style files (*.style) in $XDG_DATA_HOME/inscriber/styles (by default\n"
      "~/.local/share/inscriber/styles; on Windows the styles folder beside inscribe.exe) are\n"
      "offered beside these (see --list-styles). A file that cannot be used is skipped with a\n"
      "message naming it, its line and what is wrong. At most 1000 files and 64 MiB of them\n"
      "are read. FIGlet (*.flf) and TOIlet (*.tlf) fonts there are styles too, named after\n"
      "their files. The format is in the README.\n"
      "\nReading fonts: a pasted inscription is read in a proportional font, where a cell's\n"
      "width depends on its characters. --check and --fit know these:\n" +
      ReadingFontListText() + "\nFormats:\n";
  for (const OutputFormatEntry& entry : OutputFormats()) {
    // Names are padded to 12 columns, so a format name may have at most 12 bytes: a longer one
    // would wrap the unsigned count and make the string constructor throw. The two hand-written
    // rows below keep the same width.
    text += "  " + std::string(entry.name) + std::string(12 - entry.name.size(), ' ') +
            std::string(entry.description) + "\n";
  }
  text +=
      "  flf         with --export-font: a FIGlet font\n"
      "  tlf         with --export-font: a TOIlet font\n";
  text +=
      "\nSaving: the page goes to a new file beside main.html, flushed to the disk and then\n"
      "renamed over it, so a failed save leaves the previous page whole. The new page keeps the\n"
      "old one's permissions, a link at main.html is followed, and a page that may be written\n"
      "where the folder lets no file be made or replaced is rewritten in place.\n"
      "\nExit status:\n"
      "  0       the inscription was printed (and the page saved)\n"
      "  1       the word is empty once cleaned (\"Range check error\"; with --lines, any\n"
      "          line), the page cannot be saved, or the output cannot be written\n"
      "  2       a usage error (an unknown style among them), or input that cannot be read\n"
      "          or is not valid UTF-8\n";
  return text;
}

std::string VersionText() {
  // INSCRIBER_VERSION has to be a string literal, since it is joined to its neighbours at compile
  // time.
  return "inscribe " INSCRIBER_VERSION
         "\n"
         "Licence: MIT\n";
}

std::string ReadingFontListText() {
  std::string text;
  for (const reading::ReadingFont& font : reading::ReadingFonts()) {
    // The same padding with 20 columns, so a font id may have at most 20 bytes.
    text += "  " + std::string(font.id) + std::string(20 - font.id.size(), ' ') +
            std::string(font.name) + ": " + std::string(font.readers) + "\n";
  }
  return text;
}

std::string StyleListText(std::span<const Style> styles, ShapeMarks marks) {
  const std::size_t column = NameColumnWidth(styles);
  std::string text;
  for (const Style& style : styles) {
    // The list name and description can come from a user's style file, so they pass through
    // SafeText before they reach a terminal.
    text += "  " + style.name + std::string(column - style.name.size(), ' ') +
            SafeText(style.displayName) + ": " + SafeText(style.description) + "; draws " +
            DrawnRepertoire(style);
    // The reading fonts are consulted only when the marks are shown; otherwise the count stays 0
    // and neither note below is added.
    const std::size_t drifting =
        marks == ShapeMarks::kShown ? reading::FontsLosingShape(style) : std::size_t{0};
    if (drifting == 1) text += "; does not keep its shape in 1 reading font";
    if (drifting > 1) {
      text += "; does not keep its shape in " + std::to_string(drifting) + " reading fonts";
    }
    text += "\n";
  }
  return text;
}

}  // namespace inscriber::cli

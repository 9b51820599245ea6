// Parses inscribe's options and writes its help from the same tables.
#include "cli/command_line.h"

#include <algorithm>

#include "app/utf8_path.h"
#include "catalog/style_catalog.h"
#include "engine/cell_string.h"
#include "engine/safe_text.h"
#include "engine/style_file.h"
#include "reading_fonts/fitted_options.h"

namespace inscriber::cli {
namespace {

std::string Names(const auto& entries) {
  std::string names;
  for (const auto& entry : entries) {
    if (!names.empty()) names += '|';
    names += entry.name;
  }
  return names;
}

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

const reading::ReadingFont* ParseReadingFont(std::string_view id) {
  if (const reading::ReadingFont* font = reading::FindReadingFont(id)) return font;
  throw UsageError("unknown reading font '" + std::string(id) +
                   "' (reading fonts: " + reading::ReadingFontIds() + ")");
}

void CheckCellStrings(const CommandLine& commandLine) {
  // The gallery and the check take each style's own where it has none to choose.
  if (commandLine.action == Action::kGallery) return;
  if (commandLine.action == Action::kCheck && !commandLine.styleChosen) return;
  const StyleDrawing& drawing = *commandLine.style->drawing;
  const std::string& name = commandLine.style->name;
  if (commandLine.fit && !drawing.TakesInk() && commandLine.action != Action::kGallery) {
    throw UsageError("the " + name + " style is not drawn in cells: --fit is for cell styles");
  }
  if (commandLine.options.ink && !drawing.TakesInk()) {
    throw UsageError("the " + name + " style has no ink to choose: --ink is for cell styles");
  }
  if (commandLine.options.blank && !drawing.TakesBlank()) {
    throw UsageError("the " + name + " style has no blank to choose");
  }
}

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

figlet::LayoutOverride ParseLayout(std::string_view name) {
  if (const auto layout = figlet::ParseLayoutOverride(name)) return *layout;
  throw UsageError("unknown layout '" + std::string(name) + "' (layouts: full|fit|smush)");
}

// A font written with --export-font takes no word, the file to write at most.
void CheckExport(const CommandLine& commandLine) {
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
  std::string_view name;
  std::optional<std::string_view> inlineValue;
};

Option SplitOption(std::string_view argument) {
  const auto equals = argument.find('=');
  if (argument.starts_with("--") && equals != std::string_view::npos) {
    return {argument.substr(0, equals), argument.substr(equals + 1)};
  }
  return {argument, std::nullopt};
}

}  // namespace

std::optional<std::string_view> StyleFileArgument(std::span<const std::string_view> arguments) {
  for (std::size_t i = 0; i < arguments.size() && arguments[i] != "--"; ++i) {
    const Option option = SplitOption(arguments[i]);
    if (option.name != "--style-file") continue;
    if (option.inlineValue) return option.inlineValue;
    if (i + 1 < arguments.size()) return arguments[i + 1];
  }
  return std::nullopt;
}

CommandLine ParseCommandLine(std::span<const std::string_view> arguments,
                             std::span<const Style> styles, const Style* fileStyle) {
  CommandLine commandLine = ParseArguments(arguments);
  ResolveStyle(commandLine, styles, fileStyle);
  return commandLine;
}

void ResolveStyle(CommandLine& commandLine, std::span<const Style> styles, const Style* fileStyle) {
  const bool byFile = fileStyle != nullptr && (commandLine.styleFileLast || !commandLine.styleName);
  if (byFile) {
    commandLine.style = fileStyle;
  } else {
    commandLine.style =
        commandLine.styleName ? &ParseStyle(*commandLine.styleName, styles) : &styles.front();
  }
  commandLine.styleChosen = byFile || commandLine.styleName;
  CheckCellStrings(commandLine);
}

CommandLine ParseArguments(std::span<const std::string_view> arguments) {
  CommandLine commandLine;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
      commandLine.words.emplace_back(argument);
      continue;
    }
    const Option option = SplitOption(argument);
    const auto value = [&]() -> std::string_view {
      if (option.inlineValue) return *option.inlineValue;
      if (i + 1 >= arguments.size()) {
        throw UsageError("option '" + std::string(option.name) + "' needs a value");
      }
      return arguments[++i];
    };
    const auto noValue = [&]() {
      if (option.inlineValue) {
        throw UsageError("option '" + std::string(option.name) + "' takes no value");
      }
    };
    if (option.name == "--") {
      if (option.inlineValue) {
        throw UsageError("malformed option '" + std::string(argument) + "' (see inscribe --help)");
      }
      optionsEnded = true;
    } else if (option.name == "--style" || option.name == "-s") {
      commandLine.styleName = std::string(value());
      commandLine.styleFileLast = false;
    } else if (option.name == "--style-file") {
      commandLine.styleFile = std::string(value());
      commandLine.styleFileLast = true;
    } else if (option.name == "--layout") {
      commandLine.layout = ParseLayout(value());
    } else if (option.name == "--export-font") {
      commandLine.action = Action::kExportFont;
      commandLine.exportedStyle = value();
    } else if (option.name == "--ink") {
      commandLine.options.ink = ParseCellString(option.name, value());
    } else if (option.name == "--blank") {
      commandLine.options.blank = ParseCellString(option.name, value());
    } else if (option.name == "--gallery") {
      noValue();
      commandLine.action = Action::kGallery;
    } else if (option.name == "--check") {
      noValue();
      commandLine.action = Action::kCheck;
    } else if (option.name == "--fit") {
      commandLine.fit = ParseReadingFont(value());
    } else if (option.name == "--format" || option.name == "-f") {
      const std::string_view name = value();
      if (const auto exportFormat = figlet::ParseExportFormat(name)) {
        commandLine.exportFormat = exportFormat;
      } else {
        commandLine.format = ParseFormat(name);
      }
    } else if (option.name == "--save") {
      commandLine.saveFolder = PathFromUtf8(value());
    } else if (option.name == "--word-file") {
      commandLine.wordFile = PathFromUtf8(value());
    } else if (option.name == "--quiet" || option.name == "-q") {
      noValue();
      commandLine.quiet = true;
    } else if (option.name == "--lines") {
      noValue();
      commandLine.eachLine = true;
    } else if (option.name == "--help" || option.name == "-h") {
      noValue();
      commandLine.action = Action::kHelp;
    } else if (option.name == "--version") {
      noValue();
      commandLine.action = Action::kVersion;
    } else if (option.name == "--list-styles") {
      noValue();
      commandLine.action = Action::kListStyles;
    } else {
      throw UsageError("unknown option '" + std::string(argument) + "' (see inscribe --help)");
    }
  }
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
  return commandLine;
}

std::string HelpText(std::span<const Style> styles) {
  std::string text =
      "Usage: inscribe [OPTION...] [WORD...]\n"
      "Draws a Russian word as a large inscription of text characters.\n"
      "\n"
      "The word is the WORD arguments joined by single spaces, or the whole UTF-8 content of\n"
      "FILE, or else the whole of standard input. Characters the style does not draw are\n"
      "removed, and a notice on standard error says which; a final line break is not counted.\n"
      "\n"
      "Options:\n"
      "  -s, --style NAME     lettering style, one of the Styles below (default: " +
      std::string(styles.front().name) +
      ")\n"
      "  -f, --format NAME    what to print: " +
      Names(OutputFormats()) + " (default: " + std::string(OutputFormats().front().name) +
      ")\n"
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
      "  --                   every later argument is a WORD, even one starting with '-'\n"
      "\nStyles:\n" +
      StyleListText(styles) +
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
  return "inscribe " INSCRIBER_VERSION
         "\n"
         "Licence: MIT\n";
}

std::string ReadingFontListText() {
  std::string text;
  for (const reading::ReadingFont& font : reading::ReadingFonts()) {
    text += "  " + std::string(font.id) + std::string(20 - font.id.size(), ' ') +
            std::string(font.name) + ": " + std::string(font.readers) + "\n";
  }
  return text;
}

std::string StyleListText(std::span<const Style> styles, ShapeMarks marks) {
  const std::size_t column = NameColumnWidth(styles);
  std::string text;
  for (const Style& style : styles) {
    text += "  " + style.name + std::string(column - style.name.size(), ' ') +
            SafeText(style.displayName) + ": " + SafeText(style.description) + "; draws " +
            DrawnRepertoire(style);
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

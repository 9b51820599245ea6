// Draws the word (or every line) as an inscription on standard output, saves its page when asked,
// says what the style removed, and turns every failure into its message and exit status.
#include "cli/inscribe_run.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/available_styles.h"
#include "app/failure_kind.h"
#include "app/inscription_output.h"
#include "app/page_file.h"
#include "app/removed_characters.h"
#include "app/utf8_path.h"
#include "cli/command_line.h"
#include "cli/font_export_run.h"
#include "cli/input_lines.h"
#include "cli/shape_report.h"
#include "cli/word_input.h"
#include "engine/safe_text.h"
#include "figlet_fonts/font_styles.h"
#include "reading_fonts/style_shape.h"

namespace inscriber::cli {
namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr const char* kCannotWriteOutput = "cannot write the output";

bool Write(std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

// One line on standard error, after everything printed so far has reached standard output.
void Report(const std::string& message) {
  std::fflush(stdout);
  const std::string line = "inscribe: " + message + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

int Fail(int status, const std::string& message) {
  Report(message);
  return status;
}

int Print(const std::string& text) {
  if (!Write(text) || std::fflush(stdout) != 0) return Fail(kExitFailure, kCannotWriteOutput);
  return 0;
}

// Says which characters the style removed, after the inscription they were removed from.
void ReportRemoved(const CommandLine& commandLine, std::u32string_view word,
                   const AdmittedWord& cleaned, const std::string& context) {
  if (commandLine.quiet) return;
  const std::string notice = RemovedCharactersNotice(word, cleaned.text, commandLine.style->name);
  if (!notice.empty()) Report(context + notice);
}

// A word longer than this is judged on its start: the grid of a style shows in any hundred letters.
constexpr std::size_t kJudgedLetters = 100;

// The ink and blank --fit chose for the style, said on standard error; the options unchanged
// without --fit.
RenderOptions FittedOptions(const CommandLine& commandLine, const Style& style,
                            std::u32string_view word) {
  if (!commandLine.fit || !style.drawing->TakesInk()) return commandLine.options;
  const AdmittedWord cleaned = AdmitLetters(word.substr(0, kJudgedLetters), style.admits);
  const reading::FittedCells fitted = reading::FitCells(
      style, *commandLine.fit,
      cleaned.text.empty() ? reading::ShapeCheckWord() : std::u32string_view(cleaned.text),
      commandLine.options);
  if (!commandLine.quiet) Report(FitNotice(*commandLine.fit, fitted));
  RenderOptions options;
  options.ink = fitted.ink;
  options.blank = fitted.blank;
  return options;
}

// A style of the user's that loses its grid in a reading font is drawn all the same, with a
// warning; the built-in ones are judged by --check alone.
void WarnOfShape(const CommandLine& commandLine, std::u32string_view word) {
  const Style& style = *commandLine.style;
  if (commandLine.quiet || commandLine.fit || IsBuiltInStyleName(style.name)) return;
  const AdmittedWord cleaned = AdmitLetters(word.substr(0, kJudgedLetters), style.admits);
  if (cleaned.text.empty()) return;
  const std::string warning = ShapeWarning(style, cleaned.text, commandLine.options);
  if (!warning.empty()) Report(warning);
}

// The word is cleaned in its own memory when the style draws all of it, and then left empty.
int DrawWord(const CommandLine& commandLine, std::u32string& word) {
  const Style& style = *commandLine.style;
  const AdmittedWord cleaned = AdmitWholeOrCopy(word, style.admits);
  // A saved page is made once, for saving and printing alike; the other formats stream the rows.
  std::optional<std::string> page;
  if (commandLine.saveFolder) {
    page = InscriptionPageBytes(style, cleaned, commandLine.options);
    SavePreviewPage(*commandLine.saveFolder, *page);
  }
  const bool written =
      page && commandLine.format == OutputFormat::kPage
          ? Write(*page)
          : WriteInscriptionOutput(style, cleaned, commandLine.format, Write, commandLine.options);
  if (!written || std::fflush(stdout) != 0) return Fail(kExitFailure, kCannotWriteOutput);
  ReportRemoved(commandLine, word, cleaned, "");
  return 0;
}

// Every line is its own inscription, one empty line between two of them; a line left empty is
// reported by its number and the others are still drawn.
int DrawEachLine(const CommandLine& commandLine, std::u32string_view text) {
  const Style& style = *commandLine.style;
  int status = 0;
  bool first = true;
  std::size_t number = 0;
  for (const std::u32string_view line : SplitLines(text)) {
    const std::string context = "line " + std::to_string(++number) + ": ";
    const AdmittedWord cleaned = AdmitLetters(line, style.admits);
    if (cleaned.text.empty()) {
      Report(context + kRangeCheckError);
      status = kExitFailure;
      continue;
    }
    const bool separated = first || Write(OutputLineEnd(commandLine.format));
    first = false;
    if (!separated ||
        !WriteInscriptionOutput(style, cleaned, commandLine.format, Write, commandLine.options)) {
      return Fail(kExitFailure, kCannotWriteOutput);
    }
    ReportRemoved(commandLine, line, cleaned, context);
  }
  if (std::fflush(stdout) != 0) return Fail(kExitFailure, kCannotWriteOutput);
  return status;
}

// The word in every style, each under a line with its name; a style that draws none of the word's
// characters says so instead of failing. A word no style draws any of is refused as an empty word
// is, before anything is printed.
int DrawGallery(const CommandLine& commandLine, std::span<const Style> styles,
                std::u32string_view word) {
  std::vector<AdmittedWord> cleanedWords;
  cleanedWords.reserve(styles.size());
  for (const Style& style : styles) cleanedWords.push_back(AdmitLetters(word, style.admits));
  if (std::all_of(cleanedWords.begin(), cleanedWords.end(),
                  [](const AdmittedWord& cleaned) { return cleaned.text.empty(); })) {
    throw RenderError(kRangeCheckError);
  }
  bool first = true;
  for (std::size_t index = 0; index < styles.size(); ++index) {
    const Style& style = styles[index];
    const AdmittedWord& cleaned = cleanedWords[index];
    RenderOptions options = FittedOptions(commandLine, style, word);
    if (!style.drawing->TakesInk()) options.ink.reset();
    if (!style.drawing->TakesBlank()) options.blank.reset();
    const std::string_view lineEnd = OutputLineEnd(commandLine.format);
    std::string heading = (first ? "" : std::string(lineEnd)) + style.name + " (" +
                          SafeText(style.displayName) + ")" + std::string(lineEnd);
    first = false;
    if (cleaned.text.empty()) heading += "(draws none of these characters)" + std::string(lineEnd);
    const bool written =
        Write(heading) &&
        (cleaned.text.empty() ||
         WriteInscriptionOutput(style, cleaned, commandLine.format, Write, options));
    if (!written) return Fail(kExitFailure, kCannotWriteOutput);
  }
  if (std::fflush(stdout) != 0) return Fail(kExitFailure, kCannotWriteOutput);
  return 0;
}

// The word --check judges the styles on: the one given, else the Russian alphabet and the digits.
std::u32string CheckedWord(const CommandLine& commandLine) {
  if (commandLine.words.empty() && !commandLine.wordFile) {
    return std::u32string(reading::ShapeCheckWord());
  }
  return DecodeWord(ReadWordBytes(commandLine));
}

int CheckShapes(const CommandLine& commandLine, std::span<const Style> styles) {
  std::vector<const Style*> checked;
  if (commandLine.styleChosen) {
    checked.push_back(commandLine.style);
  } else {
    for (const Style& style : styles) checked.push_back(&style);
  }
  return Print(ShapeCheckText(checked, CheckedWord(commandLine), commandLine.options));
}

// The font on standard output, or in the one file named.
int ExportFont(const CommandLine& commandLine) {
  const std::string text = ExportedFontText(commandLine);
  if (commandLine.words.empty()) return Print(text);
  const std::string& file = commandLine.words.front();
  if (!WriteFontFile(PathFromUtf8(file), text))
    return Fail(kExitFailure, "Cannot create file " + file);
  return 0;
}

// A message for every problem of the user's style folder, or with -q one line that counts them.
void ReportProblems(const CommandLine& commandLine, std::span<const StyleFileProblem> problems) {
  if (problems.empty()) return;
  if (!commandLine.quiet) {
    for (const StyleFileProblem& problem : problems) {
      Report((problem.aboutFolder ? "style folder " : "skipped style file ") +
             DescribeProblem(problem));
    }
    return;
  }
  const std::size_t count = problems.size();
  Report(std::to_string(count) + (count == 1 ? " problem" : " problems") +
         " with your style files; run without -q to see them");
}

// The styles the command needs, read no further than it takes: none of the user's files for the
// help, the version or a built-in style; every one of them for the list, the gallery and a check
// of every style; for a style of the user's, the files up to the one that gives it.
std::vector<Style> StylesFor(const CommandLine& commandLine) {
  const bool checksAll =
      commandLine.action == Action::kCheck && !commandLine.styleName && !commandLine.styleFile;
  const bool wantsAll = commandLine.action == Action::kListStyles ||
                        commandLine.action == Action::kGallery || checksAll;
  if (wantsAll) {
    AvailableStyles available = LoadAvailableStyles();
    ReportProblems(commandLine, available.problems);
    return std::move(available.styles);
  }
  // A built-in style is made alone: the one named, or the Standard style without --style.
  const std::string_view name =
      commandLine.styleName ? std::string_view(*commandLine.styleName) : DefaultStyle().name;
  if (const Style* builtIn = FindStyle(name)) return {*builtIn};
  std::vector<Style> styles(BuiltInStyles().begin(), BuiltInStyles().end());
  FoundStyle found = FindUserStyle(name);
  ReportProblems(commandLine, found.problems);
  if (found.style) styles.push_back(std::move(*found.style));
  return styles;
}

// The style of --style-file, added after the others; a file that cannot be used is reported and
// skipped like one in the style folder. The style is chosen by the option, so a name it shares
// with another style only tells the two apart in the list.
const Style* AddStyleFile(const CommandLine& commandLine, std::vector<Style>& styles) {
  const std::optional<std::string>& file = commandLine.styleFile;
  if (!file) return nullptr;
  StyleFileProblem problem;
  std::optional<Style> style =
      LoadStyleFile(PathFromUtf8(*file), figlet::StyleAndFontFileKinds(), problem);
  if (!style) {
    Report("skipped style file " + DescribeProblem(problem));
    return nullptr;
  }
  styles.push_back(std::move(*style));
  return &styles.back();
}

// --layout lays out every font style the other way; a style of another kind refuses it.
void ApplyLayout(const CommandLine& commandLine, std::vector<Style>& styles) {
  if (!commandLine.layout) return;
  if (commandLine.action == Action::kRender && !figlet::IsFontStyle(*commandLine.style)) {
    throw UsageError("the " + commandLine.style->name +
                     " style is not drawn with a font: --layout is for FIGlet and TOIlet fonts");
  }
  for (Style& style : styles) style = figlet::WithLayout(style, *commandLine.layout);
}

int Obey(CommandLine& commandLine) {
  switch (commandLine.action) {
    case Action::kExportFont:
      return ExportFont(commandLine);
    case Action::kHelp:
      return Print(HelpText());
    case Action::kVersion:
      return Print(VersionText());
    case Action::kListStyles:
    case Action::kRender:
    case Action::kGallery:
    case Action::kCheck:
      break;
  }
  std::vector<Style> styles = StylesFor(commandLine);
  styles.reserve(styles.size() + 1);
  const Style* fileStyle = AddStyleFile(commandLine, styles);
  ResolveStyle(commandLine, styles, fileStyle);
  ApplyLayout(commandLine, styles);
  if (commandLine.action == Action::kCheck) return CheckShapes(commandLine, styles);
  if (commandLine.action == Action::kListStyles) {
    return Print(StyleListText(styles, ShapeMarks::kShown));
  }
  std::u32string word = DecodeWord(ReadWordBytes(commandLine));
  if (commandLine.action == Action::kGallery) return DrawGallery(commandLine, styles, word);
  commandLine.options = FittedOptions(commandLine, *commandLine.style, word);
  WarnOfShape(commandLine, word);
  return commandLine.eachLine ? DrawEachLine(commandLine, word) : DrawWord(commandLine, word);
}

}  // namespace

int RunInscribe(std::span<const std::string_view> arguments) {
  try {
    CommandLine commandLine = ParseArguments(arguments);
    return Obey(commandLine);
  } catch (const UsageError& error) {
    return Fail(kExitUsage, error.what());
  } catch (const InputError& error) {
    return Fail(kExitUsage, error.what());
  } catch (...) {
    // The word and the page are the user's; whatever else failed is told in its own words.
    const Failure failure = FailureOf(std::current_exception());
    return Fail(kExitFailure, failure.message.empty() ? "unknown failure" : failure.message);
  }
}

}  // namespace inscriber::cli

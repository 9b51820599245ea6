// Draws the word (or every line) as an inscription on standard output, saves its page when asked,
// says what the style removed, and turns every failure into its message and exit status.
#include "inscribe_run.h"

#include <cstdio>
#include <optional>
#include <string>

#include "command_line.h"
#include "input_lines.h"
#include "inscription_output.h"
#include "page_file.h"
#include "removed_characters.h"
#include "word_input.h"

namespace inscription::cli {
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

int DrawWord(const CommandLine& commandLine, std::u32string_view word) {
  const Style& style = *commandLine.style;
  const AdmittedWord cleaned = AdmitLetters(word, style.admits);
  // A saved page is made once, for saving and printing alike; the other formats stream the rows.
  std::optional<std::string> page;
  if (commandLine.saveFolder) {
    page = InscriptionPageBytes(style, cleaned);
    SavePreviewPage(*commandLine.saveFolder, *page);
  }
  const bool written = page && commandLine.format == OutputFormat::kPage
                           ? Write(*page)
                           : WriteInscriptionOutput(style, cleaned, commandLine.format, Write);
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
    if (cleaned.codes.empty()) {
      Report(context + kRangeCheckError);
      status = kExitFailure;
      continue;
    }
    const bool separated = first || Write(OutputLineEnd(commandLine.format));
    first = false;
    if (!separated || !WriteInscriptionOutput(style, cleaned, commandLine.format, Write)) {
      return Fail(kExitFailure, kCannotWriteOutput);
    }
    ReportRemoved(commandLine, line, cleaned, context);
  }
  if (std::fflush(stdout) != 0) return Fail(kExitFailure, kCannotWriteOutput);
  return status;
}

int Obey(const CommandLine& commandLine) {
  switch (commandLine.action) {
    case Action::kHelp:
      return Print(HelpText());
    case Action::kVersion:
      return Print(VersionText());
    case Action::kListStyles:
      return Print(StyleListText());
    case Action::kRender:
      break;
  }
  const std::u32string word = DecodeWord(ReadWordBytes(commandLine));
  return commandLine.eachLine ? DrawEachLine(commandLine, word) : DrawWord(commandLine, word);
}

}  // namespace

int RunInscribe(std::span<const std::string_view> arguments) {
  try {
    return Obey(ParseCommandLine(arguments));
  } catch (const UsageError& error) {
    return Fail(kExitUsage, error.what());
  } catch (const InputError& error) {
    return Fail(kExitUsage, error.what());
  } catch (const RenderError& error) {
    return Fail(kExitFailure, error.what());
  } catch (const SaveError& error) {
    return Fail(kExitFailure, error.what());
  } catch (const std::bad_alloc&) {
    return Fail(kExitFailure, "out of memory");
  }
}

}  // namespace inscription::cli

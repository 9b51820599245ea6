// inscribe: draws a word as an inscription on standard output, and optionally saves its page.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "admission.h"
#include "command_line.h"
#include "inscription_output.h"
#include "page_file.h"
#include "styles.h"
#include "word_input.h"

namespace {

using namespace inscription;
using namespace inscription::cli;

constexpr int kExitFailure = 1;
// Status 2 is for a command line that cannot be obeyed; failures while drawing, saving or writing
// give 1.
constexpr int kExitUsage = 2;

int Fail(int status, const std::string& message) {
  std::fprintf(stderr, "inscribe: %s\n", message.c_str());
  return status;
}

bool Write(std::string_view text) {
  // A short count means the write failed; an empty text counts as written, since 0 equals 0.
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

int Render(const CommandLine& commandLine) {
  const Style& style = *commandLine.style;
  // The word is read and cleaned before any output, so an exception from these steps leaves
  // standard output empty.
  const AdmittedWord word = AdmitLetters(DecodeWord(ReadWordBytes(commandLine)), style.admits);
  bool written = true;
  if (commandLine.saveFolder) {
    // The page is made once, for saving and printing alike; the other formats stream the rows.
    const std::string page = InscriptionPageBytes(style, word);
    // Saving comes before printing: if it throws, nothing has been printed.
    SavePreviewPage(*commandLine.saveFolder, page);
    written = commandLine.format == OutputFormat::kPage
                  ? Write(page)
                  : WriteInscriptionOutput(style, word, commandLine.format, Write);
  } else {
    written = WriteInscriptionOutput(style, word, commandLine.format, Write);
  }
  // The flush is part of the check because fwrite may only have filled the buffer, and a full disk
  // or closed pipe can then show up only here.
  if (!written || std::fflush(stdout) != 0) return Fail(kExitFailure, "cannot write the output");
  return 0;
}

int Print(const std::string& text) {
  // fputs adds no line end, so each text passed in must bring its own, as the version line does.
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // The program name is skipped, and the views point into argv, which lasts as long as main.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const CommandLine commandLine = ParseCommandLine(arguments);
    // Only kRender reads the word, so the help, the version and the style list never wait for
    // input.
    switch (commandLine.action) {
      case Action::kHelp:
        return Print(HelpText());
      case Action::kVersion:
        return Print("inscribe " INSCRIBER_VERSION "\n");
      case Action::kListStyles:
        return Print(StyleListText());
      case Action::kRender:
        return Render(commandLine);
    }
  } catch (const UsageError& error) {
    return Fail(kExitUsage, error.what());
  } catch (const RenderError& error) {
    return Fail(kExitFailure, error.what());
  } catch (const SaveError& error) {
    return Fail(kExitFailure, error.what());
  } catch (const std::bad_alloc&) {
    return Fail(kExitFailure, "out of memory");
  }
  return 0;
}

// inscribe: draws a word as an inscription on standard output, and optionally saves its page.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "page_file.h"
#include "preview_page.h"
#include "styles.h"
#include "unicode_text.h"
#include "word_input.h"

namespace {

using namespace inscription;
using namespace inscription::cli;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

int Fail(int status, const std::string& message) {
  std::fprintf(stderr, "inscribe: %s\n", message.c_str());
  return status;
}

bool Write(std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

// Writes every line followed by a line feed, straight from the rows without joining them first.
bool WriteLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (!Write(line) || !Write("\n")) return false;
  }
  return true;
}

bool WriteResult(OutputFormat format, const RenderedWord& rendered, const std::string& title) {
  const Inscription& result = rendered.inscription;
  switch (format) {
    case OutputFormat::kRows:
      return WriteLines(result.clipboardLines());
    case OutputFormat::kRefs:
      return WriteLines(result.pageRows);
    case OutputFormat::kPage:
      return Write(PreviewPageBytes(title, result.pageRows));
    case OutputFormat::kClipboard:
      return Write(ClipboardText(result.clipboardLines()));
  }
  return true;
}

int Render(const CommandLine& commandLine) {
  const RenderedWord rendered =
      RenderWord(*commandLine.style, DecodeWord(ReadWordBytes(commandLine)));
  const std::string title = EncodeUtf8(rendered.cleaned.text);
  if (commandLine.saveFolder) {
    SavePreviewPage(*commandLine.saveFolder,
                    PreviewPageBytes(title, rendered.inscription.pageRows));
  }
  if (!WriteResult(commandLine.format, rendered, title) || std::fflush(stdout) != 0) {
    return Fail(kExitFailure, "cannot write the output");
  }
  return 0;
}

int Print(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const CommandLine commandLine = ParseCommandLine(arguments);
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

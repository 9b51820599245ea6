// inscriber_docs: fills the man page and completion templates from inscribe's option table, its
// help text (made from its style and format tables) and the style table, so that they list what
// the program takes.
//   usage: inscriber_docs VERSION DATE TEMPLATE OUTPUT [TEMPLATE OUTPUT]...
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/styles.h"
#include "cli/command_line.h"
#include "cli/option_table.h"
#include "packaging/docs_generator/completion_writer.h"
#include "packaging/docs_generator/help_document.h"
#include "packaging/docs_generator/option_section.h"
#include "packaging/docs_generator/roff_writer.h"
#include "packaging/docs_generator/template_filler.h"

namespace {

using namespace inscriber;
using namespace inscriber::docs;

using Values = std::map<std::string, std::string, std::less<>>;

// Builds the field values once, then reads, fills and writes each template in the order given.
// TemplateValues collects finished text from the roff and completion writers, and main turns a
// thrown std::exception into a message and exit status 1. Outputs written before a failure stay on
// disk.
std::string WithoutFinalLineBreak(std::string text) {
  if (text.ends_with('\n')) text.pop_back();
  return text;
}

std::string WindowStyleList() {
  std::vector<RoffListItem> items;
  for (const Style& style : Styles()) items.push_back({style.displayName, style.description});
  return RoffList(items);
}

// The keys are the names a template puts between "@" signs. FillTemplate throws for a field that
// is not among them, so a new field needs its entry here.
Values TemplateValues(std::string version, std::string date) {
  // The prose around the Options list; the options are the table's.
  const HelpDocument help = ParseHelp(cli::HelpIntroText() + cli::HelpReferenceText());
  Values values{
      {"VERSION", std::move(version)},
      {"DATE", std::move(date)},
      {"SUMMARY", RoffSummary(help)},
      {"SYNOPSIS", RoffSynopsis(help)},
      {"DESCRIPTION", RoffDescription(help)},
      {"SECTIONS", RoffOptionSection() + RoffSections(help)},
      {"WINDOW_STYLES", WindowStyleList()},
      {"OPTION_WORDS", CompletionOptionWords(cli::OptionRows())},
      {"VALUE_CASES", CompletionValueCases(cli::OptionRows())},
  };
  // Drops one final line break per value: a field alone on its line already has the template's own
  // line break after it, and a second would leave a blank line.
  for (auto& [name, value] : values) value = WithoutFinalLineBreak(std::move(value));
  return values;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  // A failed open is caught here too: the stream is then in a failed state, the write does nothing
  // and the flush reports it.
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // VERSION, DATE and whole pairs make an even count: 4 is one pair, 6 is two, 5 lacks an output.
  if (arguments.size() < 4 || arguments.size() % 2 != 0) {
    std::fputs("usage: inscriber_docs VERSION DATE TEMPLATE OUTPUT [TEMPLATE OUTPUT]...\n", stderr);
    return 2;
  }
  try {
    const Values values = TemplateValues(arguments[0], arguments[1]);
    for (std::size_t i = 2; i < arguments.size(); i += 2) {
      // The text is filled before WriteFile truncates the output, so an unreadable template or an
      // unknown field leaves the old output intact.
      WriteFile(arguments[i + 1], FillTemplate(ReadFile(arguments[i]), values));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "inscriber_docs: %s\n", error.what());
    return 1;
  }
  return 0;
}

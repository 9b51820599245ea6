// inscriber_docs: fills the man page and completion templates from inscribe's own help text (made
// from its style and format tables) and the style table, so that they list what the program takes.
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

#include "app/inscription_output.h"
#include "catalog/styles.h"
#include "cli/command_line.h"
#include "figlet_fonts/font_export.h"
#include "packaging/docs_generator/completion_writer.h"
#include "packaging/docs_generator/help_document.h"
#include "packaging/docs_generator/roff_writer.h"
#include "packaging/docs_generator/template_filler.h"

namespace {

using namespace inscriber;
using namespace inscriber::docs;

using Values = std::map<std::string, std::string, std::less<>>;

std::string WithoutFinalLineBreak(std::string text) {
  if (text.ends_with('\n')) text.pop_back();
  return text;
}

std::string WindowStyleList() {
  std::vector<RoffListItem> items;
  for (const Style& style : Styles()) items.push_back({style.displayName, style.description});
  return RoffList(items);
}

// The names a value of --style and --format may take, from the tables the program reads them by.
std::vector<NamedValues> OptionValueNames() {
  std::vector<std::string_view> styleNames;
  for (const Style& style : BuiltInStyles()) styleNames.push_back(style.name);
  std::vector<std::string_view> formatNames;
  for (const OutputFormatEntry& format : OutputFormats()) formatNames.push_back(format.name);
  // --format also names the font formats of --export-font.
  for (const std::string_view name : figlet::ExportFormatNames()) formatNames.push_back(name);
  return {{"--style", styleNames}, {"--format", formatNames}};
}

Values TemplateValues(std::string version, std::string date) {
  const HelpDocument help = ParseHelp(cli::HelpText());
  const std::vector<OptionSpelling> options = OptionsOf(help);
  Values values{
      {"VERSION", std::move(version)},
      {"DATE", std::move(date)},
      {"SUMMARY", RoffSummary(help)},
      {"SYNOPSIS", RoffSynopsis(help)},
      {"DESCRIPTION", RoffDescription(help)},
      {"SECTIONS", RoffSections(help)},
      {"WINDOW_STYLES", WindowStyleList()},
      {"OPTION_WORDS", CompletionOptionWords(options)},
      {"VALUE_CASES", CompletionValueCases(options, OptionValueNames())},
  };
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
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 4 || arguments.size() % 2 != 0) {
    std::fputs("usage: inscriber_docs VERSION DATE TEMPLATE OUTPUT [TEMPLATE OUTPUT]...\n", stderr);
    return 2;
  }
  try {
    const Values values = TemplateValues(arguments[0], arguments[1]);
    for (std::size_t i = 2; i < arguments.size(); i += 2) {
      WriteFile(arguments[i + 1], FillTemplate(ReadFile(arguments[i]), values));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "inscriber_docs: %s\n", error.what());
    return 1;
  }
  return 0;
}

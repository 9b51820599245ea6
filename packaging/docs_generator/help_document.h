// Reads inscribe's --help text into its parts: the usage, the description paragraphs, the titled
// lists (options, styles, formats) and the titled paragraphs (exit status), in their order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace inscriber::docs {

// One row of a titled list: "  -s, --style NAME     lettering style" or "  old   Старинный: ...".
struct HelpEntry {
  std::string term;  // "-s, --style NAME", "old"
  std::string description;
};

// A titled list ("Options:" and its rows) or a titled paragraph ("Exit status: 0 on success...").
struct HelpSection {
  std::string title;  // "Options", "Exit status"
  std::vector<HelpEntry> entries;
  std::string text;  // the paragraph of a titled paragraph, lines joined by single spaces
};

struct HelpDocument {
  std::string usage;                     // "inscribe [--style ...] [WORD...]" on one line
  std::vector<std::string> description;  // untitled paragraphs, lines joined by single spaces
  std::vector<HelpSection> sections;
};

// One option of the Options list.
struct OptionSpelling {
  std::vector<std::string> names;  // "-s", "--style"
  std::string valueName;           // "NAME", or empty for an option without a value
};

// Throws std::runtime_error when the text has no "Usage: " line first.
HelpDocument ParseHelp(std::string_view text);

// The options of the document's "Options" list.
std::vector<OptionSpelling> OptionsOf(const HelpDocument& document);

}  // namespace inscriber::docs

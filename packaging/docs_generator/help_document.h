// Reads the prose of inscribe's --help around its Options list into its parts: the usage, the
// description paragraphs, the titled lists (styles, formats) and the titled paragraphs (saving),
// in their order. The options themselves come from the option table, never from this text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace inscriber::docs {

// One row of a titled list: "  old         Старинный: ...".
struct HelpEntry {
  std::string term;  // "old"
  std::string description;
};

// A titled list ("Styles:" and its rows) or a titled paragraph ("Exit status: 0 on success...").
struct HelpSection {
  std::string title;  // "Styles", "Exit status"
  std::vector<HelpEntry> entries;
  std::string text;  // the paragraph of a titled paragraph, lines joined by single spaces
};

struct HelpDocument {
  std::string usage;                     // "inscribe [--style ...] [WORD...]" on one line
  std::vector<std::string> description;  // untitled paragraphs, lines joined by single spaces
  std::vector<HelpSection> sections;
};

// Throws std::runtime_error when the text has no "Usage: " line first.
HelpDocument ParseHelp(std::string_view text);

}  // namespace inscriber::docs

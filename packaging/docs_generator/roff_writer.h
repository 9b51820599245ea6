// Man page text in roff made from the help document: escaped prose, options in bold with their
// value names in italics, one section per titled list or titled paragraph of the help.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "packaging/docs_generator/help_document.h"

namespace inscriber::docs {

// A line of prose as roff: backslashes and hyphens escaped, a leading control character guarded.
std::string RoffText(std::string_view text);

// Text with its options ("--style", "-s") in bold and its value names ("NAME", "WORD...") in
// italics, the rest escaped as prose.
std::string RoffOptionText(std::string_view text);

// The NAME line's summary: the description's first sentence without its capital and full stop.
std::string RoffSummary(const HelpDocument& document);

// The SYNOPSIS body: the program name in bold, then its usage.
std::string RoffSynopsis(const HelpDocument& document);

// The DESCRIPTION body: the untitled paragraphs.
std::string RoffDescription(const HelpDocument& document);

// A ".SH" section per titled list ("OPTIONS", "STYLES", ...) or titled paragraph ("EXIT STATUS").
std::string RoffSections(const HelpDocument& document);

// A tagged list: each term in bold, then its description.
struct RoffListItem {
  std::string_view term;
  std::string_view description;
};
std::string RoffList(const std::vector<RoffListItem>& items);

}  // namespace inscriber::docs

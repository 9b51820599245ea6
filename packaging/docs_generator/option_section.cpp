// Writes inscribe's option table as the man page's OPTIONS section.
#include "packaging/docs_generator/option_section.h"

#include <algorithm>
#include <vector>

#include "cli/option_table.h"
#include "packaging/docs_generator/roff_writer.h"

namespace inscriber::docs {

std::string RoffOptionSection() {
  std::vector<std::string> terms;
  std::vector<std::string> helps;
  for (const cli::OptionRow& row : cli::OptionRows()) {
    terms.push_back(cli::OptionTerm(row));
    std::string help = cli::OptionHelp(row);
    std::replace(help.begin(), help.end(), '\n', ' ');  // the man page wraps its own lines
    helps.push_back(std::move(help));
  }
  std::vector<RoffListItem> items;
  for (std::size_t i = 0; i < terms.size(); ++i) items.push_back({terms[i], helps[i]});
  return ".SH \"OPTIONS\"\n" + RoffList(items);
}

}  // namespace inscriber::docs

// The man page's OPTIONS section, made from inscribe's option table.
#pragma once

#include <string>

namespace inscriber::docs {

// ".SH OPTIONS" and a tagged paragraph per option: its spellings in bold, its value name in
// italics, then its help on one line.
std::string RoffOptionSection();

}  // namespace inscriber::docs

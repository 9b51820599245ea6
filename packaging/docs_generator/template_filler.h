// Fills the @NAME@ fields of a template (a man page or the completion script) with made text.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace inscriber::docs {

// Replaces every "@NAME@" (capital letters and underscores) with its value. Throws
// std::runtime_error for a field without a value, so that a misspelt field cannot pass unseen.
std::string FillTemplate(std::string_view templateText,
                         const std::map<std::string, std::string, std::less<>>& values);

}  // namespace inscriber::docs

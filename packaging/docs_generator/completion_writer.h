// The generated parts of inscribe's bash completion: the words that complete an option, and one
// case arm per option that takes a value (a list of names, files, folders or nothing).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "packaging/docs_generator/help_document.h"

namespace inscriber::docs {

// The value names an option may offer in place of a value ("--style" offers the style names).
struct NamedValues {
  std::string_view option;  // the long spelling, "--style"
  std::vector<std::string_view> names;
};

// Every spelling of every option, separated by spaces.
std::string CompletionOptionWords(const std::vector<OptionSpelling>& options);

// The bash case arms, keyed by the word before the one being completed. Throws
// std::runtime_error for a name a shell word list cannot hold as it is.
std::string CompletionValueCases(const std::vector<OptionSpelling>& options,
                                 const std::vector<NamedValues>& namedValues);

}  // namespace inscriber::docs

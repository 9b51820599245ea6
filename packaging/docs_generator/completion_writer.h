// The generated parts of inscribe's bash completion, made from its option table: the words that
// complete an option, and one case arm per option that takes a value (names, files, folders or
// nothing).
#pragma once

#include <span>
#include <string>

#include "cli/option_table.h"

namespace inscriber::docs {

// Every spelling of every option, separated by spaces.
std::string CompletionOptionWords(std::span<const cli::OptionRow> options);

// The bash case arms, keyed by the word before the one being completed. Throws
// std::runtime_error for a name a shell word list cannot hold as it is.
std::string CompletionValueCases(std::span<const cli::OptionRow> options);

}  // namespace inscriber::docs

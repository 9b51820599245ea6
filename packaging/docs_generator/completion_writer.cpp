// Writes the option words and the value case arms of inscribe's bash completion from its option
// table.
#include "packaging/docs_generator/completion_writer.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace inscriber::docs {
namespace {

constexpr std::string_view kIndent = "    ";

// Names go into a single-quoted compgen word list and a case pattern: plain words only.
std::string_view CheckedWord(std::string_view word) {
  const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
  });
  if (!plain) throw std::runtime_error("not a plain word for the completion: " + std::string(word));
  return word;
}

std::string Joined(const auto& words, std::string_view separator) {
  std::string joined;
  for (const auto& word : words) {
    if (!joined.empty()) joined += separator;
    joined += CheckedWord(word);
  }
  return joined;
}

// An option's spellings, the short one first.
std::vector<std::string_view> Spellings(const cli::OptionRow& option) {
  std::vector<std::string_view> spellings;
  if (!option.shortName.empty()) spellings.push_back(option.shortName);
  spellings.push_back(option.name);
  return spellings;
}

// The arm's body: what a value of this option completes to.
std::string ValueCompletion(const cli::OptionRow& option) {
  const std::string reply = std::string(kIndent) + "  mapfile -t COMPREPLY < <(compgen ";
  const std::string asFileNames = std::string(kIndent) + "  compopt -o filenames 2>/dev/null\n";
  switch (option.values) {
    case cli::OptionValues::kStyleNames:
    case cli::OptionValues::kFormatNames:
      return reply + "-W '" + Joined(cli::CompletionNames(option), " ") + "' -- \"$cur\")\n";
    case cli::OptionValues::kFiles:
      return asFileNames + reply + "-f -- \"$cur\")\n";
    case cli::OptionValues::kFolders:
      return asFileNames + reply + "-d -- \"$cur\")\n";
    case cli::OptionValues::kNothing:
      break;
  }
  return {};  // a value the completion cannot guess: offer nothing rather than options
}

}  // namespace

std::string CompletionOptionWords(std::span<const cli::OptionRow> options) {
  std::vector<std::string_view> words;
  for (const cli::OptionRow& option : options) {
    // The end of the options needs no completing.
    if (option.key == cli::OptionKey::kEndOfOptions) continue;
    for (const std::string_view spelling : Spellings(option)) words.push_back(spelling);
  }
  return Joined(words, " ");
}

std::string CompletionValueCases(std::span<const cli::OptionRow> options) {
  std::string cases;
  for (const cli::OptionRow& option : options) {
    if (option.argument.empty()) continue;
    cases += std::string(kIndent) + Joined(Spellings(option), " | ") + ")\n";
    cases += ValueCompletion(option);
    cases += std::string(kIndent) + "  return\n" + std::string(kIndent) + "  ;;\n";
  }
  return cases;
}

}  // namespace inscriber::docs

// Writes the option words and the value case arms of inscribe's bash completion.
#include "packaging/docs_generator/completion_writer.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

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

const NamedValues* NamedValuesOf(const OptionSpelling& option,
                                 const std::vector<NamedValues>& namedValues) {
  for (const NamedValues& values : namedValues) {
    if (std::find(option.names.begin(), option.names.end(), values.option) != option.names.end()) {
      return &values;
    }
  }
  return nullptr;
}

// The arm's body: what a value of this option completes to.
std::string ValueCompletion(const OptionSpelling& option,
                            const std::vector<NamedValues>& namedValues) {
  const std::string reply = std::string(kIndent) + "  mapfile -t COMPREPLY < <(compgen ";
  if (const NamedValues* values = NamedValuesOf(option, namedValues)) {
    return reply + "-W '" + Joined(values->names, " ") + "' -- \"$cur\")\n";
  }
  const std::string asFileNames = std::string(kIndent) + "  compopt -o filenames 2>/dev/null\n";
  if (option.valueName == "FILE") return asFileNames + reply + "-f -- \"$cur\")\n";
  if (option.valueName == "DIR") return asFileNames + reply + "-d -- \"$cur\")\n";
  return {};  // a value the completion cannot guess: offer nothing rather than options
}

}  // namespace

std::string CompletionOptionWords(const std::vector<OptionSpelling>& options) {
  std::vector<std::string> words;
  for (const OptionSpelling& option : options) {
    for (const std::string& name : option.names) {
      if (name != "--") words.push_back(name);  // the end of the options needs no completing
    }
  }
  return Joined(words, " ");
}

std::string CompletionValueCases(const std::vector<OptionSpelling>& options,
                                 const std::vector<NamedValues>& namedValues) {
  std::string cases;
  for (const OptionSpelling& option : options) {
    if (option.valueName.empty()) continue;
    cases += std::string(kIndent) + Joined(option.names, " | ") + ")\n";
    cases += ValueCompletion(option, namedValues);
    cases += std::string(kIndent) + "  return\n" + std::string(kIndent) + "  ;;\n";
  }
  return cases;
}

}  // namespace inscriber::docs

// Left-to-right, non-overlapping replacement in one linear pass.
#include "replace_all.h"

namespace inscription {

std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement) {
  // An empty pattern is found at every position without moving start on, so the loop below would
  // never end.
  if (pattern.empty()) return std::string(text);
  std::string result;
  std::size_t start = 0;
  std::size_t found = text.find(pattern);
  if (found == std::string_view::npos) return std::string(text);
  if (replacement.size() > pattern.size()) {
    // Room for the most matches that fit: "aaaa" with "aa" made "bbb" reserves 4 + 2 * 1 = 6.
    result.reserve(text.size() +
                   (text.size() / pattern.size()) * (replacement.size() - pattern.size()));
  } else {
    result.reserve(text.size());
  }
  while (found != std::string_view::npos) {
    result.append(text.substr(start, found - start));
    result.append(replacement);
    // Searching on after the match leaves inserted text unsearched, even where it holds the
    // pattern.
    start = found + pattern.size();
    found = text.find(pattern, start);
  }
  result.append(text.substr(start));
  return result;
}

}  // namespace inscription

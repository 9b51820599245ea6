// Left-to-right, non-overlapping replacement in one linear pass.
#include "tests/support/replace_all.h"

#include <algorithm>

namespace inscriber {

namespace {

// The common case, a one-character pattern: count first, then fill the result in one pass.
std::string ReplaceCharacter(std::string_view text, char pattern, std::string_view replacement) {
  const auto count = static_cast<std::size_t>(std::count(text.begin(), text.end(), pattern));
  if (count == 0) return std::string(text);
  // The exact final size: "a-b-c" with "-" replaced by "::" needs 5 - 2 + 2 * 2 = 7 characters, so
  // the copying below fills it without growing.
  std::string result(text.size() - count + count * replacement.size(), '\0');
  char* out = result.data();
  for (const char c : text) {
    if (c == pattern) {
      out = std::copy(replacement.begin(), replacement.end(), out);
    } else {
      *out++ = c;
    }
  }
  return result;
}

}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement) {
  // An empty pattern would be found at the same place forever, as the search could not move on.
  if (pattern.empty()) return std::string(text);
  if (pattern.size() == 1) return ReplaceCharacter(text, pattern[0], replacement);
  std::string result;
  result.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t found = text.find(pattern); found != std::string_view::npos;
       found = text.find(pattern, start)) {
    result.append(text.substr(start, found - start));
    result.append(replacement);
    // Continues behind the whole match, so "aaa" holds "aa" once and its last "a" is kept.
    start = found + pattern.size();
  }
  // The rest after the last match, or the whole text when there was none.
  result.append(text.substr(start));
  return result;
}

}  // namespace inscriber

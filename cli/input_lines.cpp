// Splits the input into lines.
#include "cli/input_lines.h"

namespace inscriber::cli {

std::vector<std::u32string_view> SplitLines(std::u32string_view text) {
  std::vector<std::u32string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find(U'\n');
    std::u32string_view line = text.substr(0, end);
    // A CR goes only when an LF follows it: "a\r\nb\r" gives "a" and "b\r".
    if (line.ends_with(U'\r') && end != std::u32string_view::npos) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::u32string_view::npos) break;
    // After "a\n" nothing remains, so no empty line is added.
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace inscriber::cli

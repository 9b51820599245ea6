// The lines of inscribe's input, for drawing every line as a word of its own.
#pragma once

#include <string_view>
#include <vector>

namespace inscriber::cli {

// The lines of the text without their ends: LF and CR LF both end a line, and a final line end
// ends the last line rather than starting a new one, so an empty text has no lines.
std::vector<std::u32string_view> SplitLines(std::u32string_view text);

}  // namespace inscriber::cli

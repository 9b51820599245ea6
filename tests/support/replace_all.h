// Replaces every occurrence of a pattern, left to right, without overlaps and without rescanning.
#pragma once

#include <string>
#include <string_view>

namespace inscriber {

// An empty text gives an empty result; an empty pattern, or one that does not occur, gives the
// text unchanged. The inserted replacement is never searched again, so it may contain the pattern.
std::string ReplaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement);

}  // namespace inscriber

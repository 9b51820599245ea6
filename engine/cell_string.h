// What a user may choose for an ink or a blank cell, on the command line or through the package:
// 1 to 32 bytes of UTF-8 text without control characters.
#pragma once

#include <string_view>

namespace inscription {

bool IsCellString(std::string_view utf8);

}  // namespace inscription

// What may be an ink or a blank cell, in a style file, on the command line or through the package:
// 1 to 32 bytes of UTF-8 text without unsafe characters (controls, bidi controls, separators).
#pragma once

#include <string_view>

namespace inscriber {
inline namespace engine {

bool IsCellString(std::string_view utf8);

}  // namespace engine
}  // namespace inscriber

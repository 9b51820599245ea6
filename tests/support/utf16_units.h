// The length of UTF-8 text in UTF-16 code units, as a JavaScript string counts it, worked out apart
// from the engine's own count.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/unicode_text.h"

namespace inscriber::testing {

inline std::size_t Utf16Units(std::string_view utf8) {
  std::size_t units = 0;
  for (const char32_t character : DecodeUtf8(utf8).text) units += character > 0xFFFF ? 2 : 1;
  return units;
}

}  // namespace inscriber::testing

// The rule for a chosen ink or blank.
#include "cell_string.h"

#include <algorithm>

#include "style_file.h"
#include "unicode_text.h"

namespace inscription {

bool IsCellString(std::string_view utf8) {
  if (utf8.empty() || utf8.size() > kMaxCellStringBytes) return false;
  const Utf8Decoding decoded = DecodeUtf8(utf8);
  return !decoded.errorOffset && std::none_of(decoded.text.begin(), decoded.text.end(),
                                              [](char32_t c) { return c < 0x20 || c == 0x7F; });
}

}  // namespace inscription

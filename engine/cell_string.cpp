// The rule for an ink or a blank.
#include "cell_string.h"

#include <algorithm>

#include "safe_text.h"
#include "style_file.h"
#include "unicode_text.h"

namespace inscription {

bool IsCellString(std::string_view utf8) {
  if (utf8.empty() || utf8.size() > kMaxCellStringBytes) return false;
  const Utf8Decoding decoded = DecodeUtf8(utf8);
  return !decoded.errorOffset &&
         std::none_of(decoded.text.begin(), decoded.text.end(), IsUnsafeCharacter);
}

}  // namespace inscription

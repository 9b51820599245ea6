// The rule for an ink or a blank.
#include "engine/cell_string.h"

#include <algorithm>

#include "engine/safe_text.h"
#include "engine/style_file.h"
#include "engine/unicode_text.h"

namespace inscriber {
inline namespace engine {

bool IsCellString(std::string_view utf8) {
  if (utf8.empty() || utf8.size() > kMaxCellStringBytes) return false;
  const Utf8Decoding decoded = DecodeUtf8(utf8);
  return !decoded.errorOffset &&
         std::none_of(decoded.text.begin(), decoded.text.end(), IsUnsafeCharacter);
}

}  // namespace engine
}  // namespace inscriber

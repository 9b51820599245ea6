// The full-stop rule of the error box.
#include "app/error_box_text.h"

namespace inscriber {
inline namespace app {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // The last byte of a UTF-8 character outside ASCII is at least 0x80, so it sorts after "." just
  // as the character itself does.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text.push_back('.');
  return text;
}

}  // namespace app
}  // namespace inscriber

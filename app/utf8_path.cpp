// Converts between paths and UTF-8 through the standard library's char8_t forms.
#include "app/utf8_path.h"

namespace inscriber {
inline namespace app {

std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string PathToUtf8(const std::filesystem::path& path) {
  const std::u8string units = path.u8string();
  return std::string(units.begin(), units.end());
}

}  // namespace app
}  // namespace inscriber

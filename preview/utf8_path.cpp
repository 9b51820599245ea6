// Converts between paths and UTF-8 through the standard library's char8_t forms.
#include "utf8_path.h"

namespace inscription {

std::filesystem::path PathFromUtf8(std::string_view text) {
  std::u8string units(text.size(), u8'\0');
  for (std::size_t i = 0; i < text.size(); ++i) units[i] = static_cast<char8_t>(text[i]);
  return std::filesystem::path(units);
}

std::string PathToUtf8(const std::filesystem::path& path) {
  const std::u8string units = path.u8string();
  return std::string(units.begin(), units.end());
}

}  // namespace inscription

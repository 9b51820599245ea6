// Replaces the @NAME@ fields of a template; other "@" characters stay as they are.
#include "packaging/docs_generator/template_filler.h"

#include <stdexcept>

namespace inscriber::docs {
namespace {

bool IsFieldCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || c == '_';
}

// The length of the field name after the "@" at `at`, or 0 when no field starts there.
std::size_t FieldLength(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && IsFieldCharacter(text[end])) ++end;
  return end < text.size() && text[end] == '@' && end > at + 1 ? end - at - 1 : 0;
}

}  // namespace

std::string FillTemplate(std::string_view templateText,
                         const std::map<std::string, std::string, std::less<>>& values) {
  std::string filled;
  std::size_t position = 0;
  while (position < templateText.size()) {
    const std::size_t at = templateText.find('@', position);
    if (at == std::string_view::npos) break;
    filled += templateText.substr(position, at - position);
    const std::size_t length = FieldLength(templateText, at);
    if (length == 0) {
      filled += '@';
      position = at + 1;
      continue;
    }
    const std::string_view name = templateText.substr(at + 1, length);
    const auto value = values.find(name);
    if (value == values.end()) throw std::runtime_error("no value for @" + std::string(name) + "@");
    filled += value->second;
    position = at + length + 2;
  }
  filled += templateText.substr(std::min(position, templateText.size()));
  return filled;
}

}  // namespace inscriber::docs

// Escaping of text for the page's markup.
#include "engine/html_text.h"

namespace inscriber {
inline namespace engine {
namespace {

// The reference a markup character (or, in a row, the space) is written as.
std::string_view ReferenceOf(char c) {
  switch (c) {
    case '<':
      return "&#60;";
    case '>':
      return "&#62;";
    case '&':
      return "&#38;";
    case '"':
      return "&#34;";
    default:
      return "&#160;";
  }
}

// Copies the text in runs between the characters that are written as references.
void AppendEscaped(std::string& out, std::string_view text, bool spaces) {
  const std::string_view written = spaces ? "<>&\" " : "<>&\"";
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t special = text.find_first_of(written, start);
    if (special == std::string_view::npos) {
      out.append(text.substr(start));
      return;
    }
    out.append(text.substr(start, special - start));
    out.append(ReferenceOf(text[special]));
    start = special + 1;
  }
}

}  // namespace

bool NeedsHtmlEscaping(std::string_view text) {
  return text.find_first_of("<>&\"") != std::string_view::npos;
}

void AppendHtmlEscaped(std::string& out, std::string_view text) {
  AppendEscaped(out, text, false);
}

std::string HtmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendHtmlEscaped(out, text);
  return out;
}

bool NeedsRowEscaping(std::string_view row) {
  return row.find_first_of("<>&\" ") != std::string_view::npos;
}

void AppendRowEscaped(std::string& out, std::string_view row) {
  AppendEscaped(out, row, true);
}

std::string RowEscaped(std::string_view row) {
  std::string out;
  out.reserve(row.size());
  AppendRowEscaped(out, row);
  return out;
}

}  // namespace engine
}  // namespace inscriber

// Escaping of text for the page's markup.
#include "html_text.h"

namespace inscription {

bool NeedsHtmlEscaping(std::string_view text) {
  return text.find_first_of("<>&\"") != std::string_view::npos;
}

void AppendHtmlEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '<':
        out += "&#60;";
        break;
      case '>':
        out += "&#62;";
        break;
      case '&':
        out += "&#38;";
        break;
      case '"':
        out += "&#34;";
        break;
      default:
        out += c;
    }
  }
}

std::string HtmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendHtmlEscaped(out, text);
  return out;
}

}  // namespace inscription

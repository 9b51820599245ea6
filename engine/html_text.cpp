// Escaping of text for the page's markup.
#include "html_text.h"

namespace inscription {
namespace {

void AppendEscaped(std::string& out, std::string_view text, bool spaces) {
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
      case ' ':
        out += spaces ? "&#160;" : " ";
        break;
      default:
        out += c;
    }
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

}  // namespace inscription

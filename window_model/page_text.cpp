// Reading the page's lines back as a browser shows them.
#include "window_model/page_text.h"

#include <algorithm>
#include <cstdint>

#include "engine/unicode_text.h"

namespace inscriber {
inline namespace window_model {
namespace {

std::u32string DecodePageFile(std::string_view bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
      units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) |
                                            static_cast<unsigned char>(bytes[at + 1]) << 8));
    }
    return inscriber::DecodeUtf16(units);
  }
  return inscriber::DecodeUtf8(bytes).text;
}

char32_t Lower(char32_t c) {
  return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

// Where the tag (small letters) starts in the text, case ignored, from the position on.
std::size_t FindTag(const std::u32string& text, std::u32string_view tag, std::size_t from = 0) {
  const auto found =
      std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), tag.begin(),
                  tag.end(), [](char32_t a, char32_t b) { return Lower(a) == b; });
  return found == text.end() ? std::u32string::npos
                             : static_cast<std::size_t>(found - text.begin());
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\f';
}

// A character reference "&#9552;", "&#x2550;" or a named one of the few a page may use; the
// number of characters read, or 0 when the text there is no reference.
std::size_t ReadReference(std::u32string_view text, char32_t& decoded) {
  const std::size_t end = text.substr(0, 12).find(U';');  // a reference is short
  if (end == std::u32string_view::npos || end < 2) return 0;
  const std::u32string_view body = text.substr(1, end - 1);
  if (body[0] == U'#') {
    const bool hex = body.size() > 1 && Lower(body[1]) == U'x';
    const std::u32string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8) return 0;
    std::uint32_t value = 0;
    for (char32_t digit : digits) {
      const char32_t d = Lower(digit);
      std::uint32_t v = 0;
      if (d >= U'0' && d <= U'9') {
        v = d - U'0';
      } else if (hex && d >= U'a' && d <= U'f') {
        v = d - U'a' + 10;
      } else {
        return 0;
      }
      value = value * (hex ? 16u : 10u) + v;
    }
    decoded = value <= 0x10FFFF ? static_cast<char32_t>(value) : U'\uFFFD';
    return end + 1;
  }
  static constexpr std::pair<std::u32string_view, char32_t> kNamed[] = {
      {U"amp", U'&'}, {U"lt", U'<'}, {U"gt", U'>'}, {U"quot", U'"'}, {U"nbsp", U'\u00A0'}};
  for (const auto& [name, character] : kNamed) {
    if (body == name) {
      decoded = character;
      return end + 1;
    }
  }
  return 0;
}

// Collapses runs of spaces to one and drops the spaces at either end, as lines of normal text
// are shown.
std::u32string CollapseSpaces(std::u32string_view text) {
  std::u32string shown;
  shown.reserve(text.size());
  bool pendingSpace = false;
  for (char32_t c : text) {
    if (IsSpace(c)) {
      pendingSpace = !shown.empty();
      continue;
    }
    if (pendingSpace) shown.push_back(U' ');
    pendingSpace = false;
    shown.push_back(c);
  }
  return shown;
}

// The DIV's content with tags other than <br> removed, references decoded and every <br> a line
// break.
std::vector<std::u32string> SplitLines(std::u32string_view content) {
  std::vector<std::u32string> lines;
  std::u32string line;
  for (std::size_t at = 0; at < content.size();) {
    const char32_t c = content[at];
    if (c == U'<') {
      const std::size_t close = content.find(U'>', at);
      if (close == std::u32string_view::npos) break;
      std::u32string name;
      for (std::size_t n = at + 1; n < close && !IsSpace(content[n]) && content[n] != U'/'; ++n) {
        name.push_back(Lower(content[n]));
      }
      if (name == U"br") {
        lines.push_back(CollapseSpaces(line));
        line.clear();
      }
      at = close + 1;
      continue;
    }
    char32_t decoded = 0;
    const std::size_t length = c == U'&' ? ReadReference(content.substr(at), decoded) : 0;
    line.push_back(length > 0 ? decoded : c);
    at += length > 0 ? length : 1;
  }
  std::u32string last = CollapseSpaces(line);
  if (!last.empty()) lines.push_back(std::move(last));
  return lines;
}

}  // namespace

std::vector<std::u32string> ShownPageLines(std::string_view fileBytes) {
  const std::u32string text = DecodePageFile(fileBytes);
  const std::size_t open = FindTag(text, U"<div");
  if (open == std::u32string::npos) return {};
  const std::size_t contentStart = text.find(U'>', open);
  if (contentStart == std::u32string::npos) return {};
  std::size_t contentEnd = FindTag(text, U"</div", contentStart);
  if (contentEnd == std::u32string::npos) contentEnd = text.size();
  return SplitLines(
      std::u32string_view(text).substr(contentStart + 1, contentEnd - contentStart - 1));
}

}  // namespace window_model
}  // namespace inscriber

// Checks the preview page by decoding its bytes with the oracle and comparing them line by line.
#include "tests/fuzz/page_checks.h"

#include <vector>

#include "app/preview_page.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/utf_oracle.h"

namespace inscriber::fuzz {
namespace {

// The head lines are indexes 0 to 4, the last being "<DIV>", so row k stands at index 5 + k and
// "</DIV>" follows the last row.
constexpr std::size_t kHeadLineCount = 5;
constexpr std::size_t kClosingLineCount = 3;

bool EndsWith(std::string_view text, std::string_view end) {
  // The size is compared first, since the subtraction would wrap around for a text shorter than
  // the end.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The title as the page holds it, with the four markup characters' references read back.
std::string UnescapedTitle(std::string_view held) {
  static constexpr std::string_view kReferences[][2] = {
      {"&#60;", "<"}, {"&#62;", ">"}, {"&#38;", "&"}, {"&#34;", "\""}};
  std::string title;
  // One pass from left to right, never reading its own output again: "&#38;#60;" gives "&#60;" and
  // not "<", so a title that itself contains a reference comes back unchanged.
  for (std::size_t i = 0; i < held.size();) {
    bool replaced = false;
    for (const auto& [reference, character] : kReferences) {
      if (held.substr(i).starts_with(reference)) {
        title += character;
        i += reference.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) title += held[i++];
  }
  return title;
}

std::string LinesWithCrLf(std::span<const std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\r\n");
  return text;
}

}  // namespace

void CheckPage(std::string_view title, std::span<const std::string> rows) {
  const std::vector<std::string> lines = BuildPreviewPage(title, rows);
  // The exact count comes first, because the fixed indexes below are valid only when it holds.
  FUZZ_REQUIRE(lines.size() == rows.size() + kHeadLineCount + kClosingLineCount);
  // No title changes the markup: it holds no '<', '>' or '"', and '&' only in the references.
  const std::size_t titleStart = lines[1].find("<TITLE>") + 7;
  FUZZ_REQUIRE(EndsWith(lines[1], "</TITLE>"));
  // The 7 and 8 are the lengths of "<TITLE>" and "</TITLE>", so this keeps just what lies between
  // the tags.
  const std::string_view held =
      std::string_view(lines[1]).substr(titleStart, lines[1].size() - titleStart - 8);
  FUZZ_REQUIRE(held.find_first_of("<>\"") == std::string_view::npos);
  FUZZ_REQUIRE(UnescapedTitle(held) == title);
  FUZZ_REQUIRE(lines[kHeadLineCount - 1] == "<DIV>");
  for (std::size_t k = 0; k < rows.size(); ++k) {
    FUZZ_REQUIRE(lines[kHeadLineCount + k] == rows[k] + "<br>");
  }
  FUZZ_REQUIRE(lines[kHeadLineCount + rows.size()] == "</DIV>");
  FUZZ_REQUIRE(lines.back() == "</HTML>");

  const std::string bytes = PreviewPageBytes(title, rows);
  FUZZ_REQUIRE(bytes == EncodePageFile(lines));
  FUZZ_REQUIRE(bytes.size() >= 2 && bytes.size() % 2 == 0);
  // FF FE is the UTF-16 little-endian byte order mark. It is cut off before decoding, or it would
  // appear in the text as U+FEFF.
  FUZZ_REQUIRE(bytes.substr(0, 2) == "\xFF\xFE");
  const std::u32string decoded = DecodeUtf16LeBytes(std::string_view(bytes).substr(2));
  // Comparing the whole text also proves that nothing follows the final CR LF.
  FUZZ_REQUIRE(decoded == DecodeValidUtf8(LinesWithCrLf(lines)));
}

void CheckClipboard(std::span<const std::string> lines) {
  FUZZ_REQUIRE(ClipboardText(lines) == LinesWithCrLf(lines));
}

}  // namespace inscriber::fuzz

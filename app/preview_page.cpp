// Builds the preview page and writes its byte form.
#include "app/preview_page.h"

#include <array>

#include "engine/html_text.h"
#include "engine/unicode_text.h"

namespace inscriber {
inline namespace app {
namespace {

constexpr std::string_view kHtmlStart = "<HTML lang=en id=vkontakte xml:lang=\"en\" ";
constexpr std::string_view kTitleLineStart = "xmlns=\"http://www.w3.org/1999/xhtml\"><HEAD><TITLE>";
constexpr std::string_view kTitleLineEnd = "</TITLE>";
constexpr std::array<std::string_view, 3> kHeadLinesAfterTitle = {
    "<META http-equiv=content-type content=\"text/html; charset=windows-1251\">",
    "<BODY style=\"PADDING-RIGHT: 0px; PADDING-LEFT: 0px; FONT-SIZE: 11px; BACKGROUND: #ededed; "
    "PADDING-BOTTOM: 0px; MARGIN: 0px; PADDING-TOP: 0px; FONT-FAMILY: tahoma, tahoma, verdana, "
    "arial, sans-serif; TEXT-ALIGN: left\">",
    "<DIV>",
};
constexpr std::string_view kRowEnd = "<br>";
constexpr std::array<std::string_view, 3> kClosingLines = {"</DIV>", "</BODY>", "</HTML>"};
constexpr std::string_view kByteOrderMark = "\xFF\xFE";
constexpr std::string_view kUtf16LineEnd{"\r\0\n\0", 4};

// A style that draws punctuation lets '<', '>', '&' and '"' into the title, where they are
// written as references so that no word changes the page's markup; the Standard and Old styles
// never admit them, so their titles stand as typed.
std::string TitleLine(std::string_view title) {
  std::string line;
  line.reserve(kTitleLineStart.size() + title.size() + kTitleLineEnd.size());
  line.append(kTitleLineStart);
  AppendHtmlEscaped(line, title);
  line.append(kTitleLineEnd);
  return line;
}

// Walks the page's lines in order, each as one or two pieces, so that building the line list and
// writing the bytes share one template.
template <typename LineSink>
void ForEachPageLine(std::string_view title, std::span<const std::string> rows, LineSink&& sink) {
  sink(kHtmlStart, {});
  sink(TitleLine(title), {});
  for (const std::string_view line : kHeadLinesAfterTitle) sink(line, {});
  for (const std::string& row : rows) sink(row, kRowEnd);
  for (const std::string_view line : kClosingLines) sink(line, {});
}

}  // namespace

std::vector<std::string> BuildPreviewPage(std::string_view title,
                                          std::span<const std::string> rows) {
  std::vector<std::string> lines;
  lines.reserve(rows.size() + 8);
  ForEachPageLine(title, rows, [&lines](std::string_view text, std::string_view end) {
    std::string line;
    line.reserve(text.size() + end.size());
    line.append(text).append(end);
    lines.push_back(std::move(line));
  });
  return lines;
}

std::string EncodePageFile(std::span<const std::string> lines) {
  std::size_t size = kByteOrderMark.size();
  for (const std::string& line : lines) size += 2 * line.size() + kUtf16LineEnd.size();
  std::string bytes;
  bytes.reserve(size);
  bytes.append(kByteOrderMark);
  for (const std::string& line : lines) {
    AppendUtf16Le(bytes, line);
    bytes.append(kUtf16LineEnd);
  }
  return bytes;
}

std::size_t PreviewPageSize(std::string_view title, std::size_t rowCount, std::size_t rowUnits) {
  // Two bytes per UTF-16 code unit, by the same template that writes the page.
  std::size_t size = kByteOrderMark.size();
  ForEachPageLine(title, {}, [&size](std::string_view text, std::string_view end) {
    size += 2 * (Utf16Length(text) + Utf16Length(end)) + kUtf16LineEnd.size();
  });
  return size + 2 * (rowUnits + rowCount * kRowEnd.size()) + rowCount * kUtf16LineEnd.size();
}

std::string PreviewPageBytes(std::string_view title, std::span<const std::string> rows) {
  // A row has no more code units than bytes, so its bytes size the page without decoding it.
  std::size_t rowBytes = 0;
  for (const std::string& row : rows) rowBytes += row.size();
  std::string bytes;
  bytes.reserve(PreviewPageSize(title, rows.size(), rowBytes));
  bytes.append(kByteOrderMark);
  ForEachPageLine(title, rows, [&bytes](std::string_view text, std::string_view end) {
    AppendUtf16Le(bytes, text);
    AppendUtf16Le(bytes, end);
    bytes.append(kUtf16LineEnd);
  });
  return bytes;
}

std::vector<std::string> ShownRowPrefixes(std::span<const std::string> rows, std::size_t columns) {
  std::vector<std::string> prefixes;
  prefixes.reserve(rows.size());
  for (const std::string_view row : rows) {
    std::size_t end = 0;
    for (std::size_t shown = 0; shown < columns && end < row.size(); ++shown) {
      const std::size_t referenceEnd =
          row[end] == '&' ? row.find(';', end) : std::string_view::npos;
      if (referenceEnd != std::string_view::npos) {
        end = referenceEnd + 1;
        continue;
      }
      // One UTF-8 character: its lead byte and the continuation bytes after it.
      ++end;
      while (end < row.size() && (static_cast<unsigned char>(row[end]) & 0xC0) == 0x80) ++end;
    }
    prefixes.emplace_back(row.substr(0, end));
  }
  return prefixes;
}

std::string ClipboardText(std::span<const std::string> lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) text.append(line).append("\r\n");
  return text;
}

}  // namespace app
}  // namespace inscriber

// The preview page: its lines for a title word and rows, its byte form in main.html, and the
// clipboard text of a list of lines.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace inscriber {
inline namespace app {

// The lines of the page, in template order: five head lines, one line per row ending in "<br>",
// three closing lines. The title (UTF-8) has '<', '>', '&' and '"' written as references; the
// rows are taken as they stand, already written for the page by their style.
std::vector<std::string> BuildPreviewPage(std::string_view title,
                                          std::span<const std::string> rows);

// The byte form of a list of lines: FF FE, then every line as UTF-16LE followed by CR LF.
std::string EncodePageFile(std::span<const std::string> lines);

// The same bytes as EncodePageFile(BuildPreviewPage(title, rows)), written in one piece without
// copying the rows into an intermediate list.
std::string PreviewPageBytes(std::string_view title, std::span<const std::string> rows);

// The size of those bytes for a page of rowCount rows of rowUnits UTF-16 code units in all, known
// before the rows are made.
std::size_t PreviewPageSize(std::string_view title, std::size_t rowCount, std::size_t rowUnits);

// The rows cut to their first `columns` characters as a browser shows them: a character reference
// ("&#9552;") counts as the one character it stands for.
std::vector<std::string> ShownRowPrefixes(std::span<const std::string> rows, std::size_t columns);

// Every line followed by CR LF, the last one too; UTF-8.
std::string ClipboardText(std::span<const std::string> lines);

}  // namespace app
}  // namespace inscriber

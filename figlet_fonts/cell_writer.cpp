// Turns cells into a row and its page form through a table for ASCII, made once from the page's
// own escaping, and UTF-8 for the rest.
#include "figlet_fonts/cell_writer.h"

#include <algorithm>
#include <cstring>

#include "engine/html_text.h"
#include "engine/unicode_text.h"

namespace inscriber::figlet {

// Writes each cell to two outputs in one pass: plain UTF-8 for the row and the escaped form for
// the page. The constructor works out both forms for the 128 ASCII values, so Write mostly copies
// from that table, and append feeds it pieces that fit fixed buffers.
CellWriter::CellWriter(char32_t hardblank) : hardblank_(hardblank) {
  for (std::size_t c = 0; c < ascii_.size(); ++c) {
    AsciiForm& form = ascii_[c];
    form.row = c == hardblank ? ' ' : static_cast<char>(c);
    const std::string page = RowEscaped(std::string_view(&form.row, 1));
    std::copy_n(page.begin(), std::min(page.size(), kLongestPageForm), form.page.begin());
    form.pageLength = static_cast<std::uint8_t>(std::min(page.size(), kLongestPageForm));
  }
}

template <class Cell>
CellWriter::Written CellWriter::Write(std::basic_string_view<Cell> cells, char* row,
                                      char* page) const {
  char* rowAt = row;
  char* pageAt = page;
  std::string utf8;
  for (const char32_t cell : cells) {
    if (cell < ascii_.size()) {
      const AsciiForm& form = ascii_[cell];
      *rowAt++ = form.row;
      // Copies the full six bytes whatever the form's length, then advances by the real length, so
      // the next cell overwrites the surplus. The page buffer therefore needs six bytes for each
      // cell, even for short forms.
      std::memcpy(pageAt, form.page.data(), kLongestPageForm);
      pageAt += form.pageLength;
      continue;
    }
    // Matches a hardblank outside ASCII; an ASCII one already became a space in the table.
    if (cell == hardblank_) {
      *rowAt++ = ' ';
      std::memcpy(pageAt, ascii_[' '].page.data(), kLongestPageForm);
      pageAt += ascii_[' '].pageLength;
      continue;
    }
    utf8.clear();
    AppendUtf8(utf8, cell);
    std::memcpy(rowAt, utf8.data(), utf8.size());
    std::memcpy(pageAt, utf8.data(), utf8.size());
    rowAt += utf8.size();
    pageAt += utf8.size();
  }
  return {static_cast<std::size_t>(rowAt - row), static_cast<std::size_t>(pageAt - page)};
}

template <class Cell>
void CellWriter::append(std::basic_string_view<Cell> cells, std::string& row,
                        std::string& page) const {
  // substr shortens the last piece: 10000 cells go as 4096, 4096 and 1808. Each piece is appended
  // before the buffers are reused.
  constexpr std::size_t kPieceCells = 4096;
  std::array<char, kPieceCells * kLongestRowForm> rowPiece;
  std::array<char, kPieceCells * kLongestPageForm> pagePiece;
  for (std::size_t at = 0; at < cells.size(); at += kPieceCells) {
    const Written written = Write(cells.substr(at, kPieceCells), rowPiece.data(), pagePiece.data());
    row.append(rowPiece.data(), written.rowBytes);
    page.append(pagePiece.data(), written.pageBytes);
  }
}

// The template's body is in this source file, so the cell types other files use must be
// instantiated here, or they fail to link.
template void CellWriter::append(std::u32string_view, std::string&, std::string&) const;
template void CellWriter::append(std::u8string_view, std::string&, std::string&) const;

}  // namespace inscriber::figlet

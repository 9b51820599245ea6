// Renders a word with a font: glyphs found, laid out, then each row finished as inscribe's rows.
#include "figlet_fonts/figlet_drawing.h"

#include <algorithm>
#include <vector>

#include "engine/unicode_text.h"
#include "figlet_fonts/figlet_layout.h"

namespace inscriber::figlet {
namespace {

// What the page writes for a character of a row: the space and the markup characters as
// references (see AppendRowEscaped), nothing for the others.
std::string_view ReferenceOf(char c) {
  switch (c) {
    case ' ':
      return "&#160;";
    case '<':
      return "&#60;";
    case '>':
      return "&#62;";
    case '&':
      return "&#38;";
    case '"':
      return "&#34;";
    default:
      return {};
  }
}

}  // namespace

bool FigletDrawing::admits(char32_t character) const {
  return character >= U' ' && character != 0x7F && font_->find(static_cast<long>(character));
}

namespace {

// A glyph's row as it goes into a row at full width: its text and page form, each with where its
// last ink ends (0 for none).
struct GlyphPiece {
  std::string row;
  std::string page;
  std::size_t rowInkEnd = 0;
  std::size_t pageInkEnd = 0;
};

// Appends cells to a row and its page form, a hardblank as a space; returns whether the page form
// holds a reference.
bool AppendCells(std::u32string_view cells, char32_t hardblank, std::string& row,
                 std::string& page) {
  bool escaped = false;
  for (const char32_t cell : cells) {
    const char32_t c = cell == hardblank ? U' ' : cell;
    if (c >= 0x80) {
      const std::size_t start = row.size();
      AppendUtf8(row, c);
      page.append(row, start);
      continue;
    }
    const char ascii = static_cast<char>(c);
    row.push_back(ascii);
    const std::string_view reference = ReferenceOf(ascii);
    if (reference.empty()) {
      page.push_back(ascii);
    } else {
      page.append(reference);
      escaped = true;
    }
  }
  return escaped;
}

// The number of cells up to the last that is neither a space nor a hardblank.
std::size_t InkedLength(std::u32string_view cells, char32_t hardblank) {
  std::size_t end = cells.size();
  while (end > 0 && (cells[end - 1] == U' ' || cells[end - 1] == hardblank)) --end;
  return end;
}

}  // namespace

std::vector<std::size_t> FigletDrawing::GlyphsOf(std::u32string_view cleanedWord) const {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);
  std::vector<std::size_t> glyphs;
  glyphs.reserve(cleanedWord.size());
  for (const char32_t character : cleanedWord) {
    if (const auto glyph = font_->find(static_cast<long>(character))) glyphs.push_back(*glyph);
  }
  return glyphs;
}

void FigletDrawing::RenderRows(std::u32string_view cleanedWord, const RenderOptions&,
                               const RowSink& sink) const {
  std::vector<std::size_t> glyphs = GlyphsOf(cleanedWord);
  if (layout_ == 0) return RenderFullWidth(std::move(glyphs), sink);
  std::string row;
  std::string page;
  for (const std::u32string& cells : LayOut(*font_, glyphs, layout_)) {
    const std::size_t end = InkedLength(cells, font_->hardblank);
    if (end == 0) continue;
    row.clear();
    page.clear();
    const bool escaped =
        AppendCells(std::u32string_view(cells).substr(0, end), font_->hardblank, row, page);
    sink(escaped ? page : row, row);
  }
}

// At full width a row is its glyphs' rows side by side, so each glyph's rows are written once
// per render and the rows are put together from them, as the cell styles do.
void FigletDrawing::RenderFullWidth(std::vector<std::size_t> glyphs, const RowSink& sink) const {
  if (font_->rightToLeft) std::reverse(glyphs.begin(), glyphs.end());
  std::vector<std::size_t> pieceOf(font_->GlyphCount(), 0);  // 0: none yet, else index + 1
  std::vector<std::vector<GlyphPiece>> pieces;
  for (const std::size_t glyph : glyphs) {
    if (pieceOf[glyph] != 0) continue;
    std::vector<GlyphPiece> rows(font_->height);
    for (std::size_t y = 0; y < font_->height; ++y) {
      const std::u32string_view cells = font_->row(glyph, y);
      GlyphPiece& piece = rows[y];
      const std::size_t inked = InkedLength(cells, font_->hardblank);
      AppendCells(cells.substr(0, inked), font_->hardblank, piece.row, piece.page);
      piece.rowInkEnd = piece.row.size();
      piece.pageInkEnd = piece.page.size();
      AppendCells(cells.substr(inked), font_->hardblank, piece.row, piece.page);
    }
    pieces.push_back(std::move(rows));
    pieceOf[glyph] = pieces.size();
  }
  std::string row;
  std::string page;
  for (std::size_t y = 0; y < font_->height; ++y) {
    row.clear();
    page.clear();
    std::size_t rowInkEnd = 0;
    std::size_t pageInkEnd = 0;
    for (const std::size_t glyph : glyphs) {
      const GlyphPiece& piece = pieces[pieceOf[glyph] - 1][y];
      if (piece.rowInkEnd != 0) {
        rowInkEnd = row.size() + piece.rowInkEnd;
        pageInkEnd = page.size() + piece.pageInkEnd;
      }
      row.append(piece.row);
      page.append(piece.page);
    }
    if (rowInkEnd == 0) continue;
    row.resize(rowInkEnd);
    page.resize(pageInkEnd);
    sink(page.size() != row.size() ? page : row, row);
  }
}

RowsMeasure FigletDrawing::MeasureRows(std::u32string_view cleanedWord,
                                       const RenderOptions& options) const {
  // Smushing depends on every character met, so the rows are measured by making them.
  RowsMeasure measure;
  RenderRows(cleanedWord, options, [&measure](std::string_view page, std::string_view clipboard) {
    ++measure.rowCount;
    measure.pageUnits += Utf16Length(page);
    measure.clipboardUnits += Utf16Length(clipboard);
  });
  return measure;
}

}  // namespace inscriber::figlet

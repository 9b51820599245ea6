// Renders a word with a font: glyphs found, laid out, then each row finished as inscribe's rows.
#include "figlet_fonts/figlet_drawing.h"

#include <algorithm>
#include <vector>

#include "engine/unicode_text.h"
#include "figlet_fonts/cell_writer.h"
#include "figlet_fonts/figlet_layout.h"
#include "figlet_fonts/glyph_cells.h"

namespace inscriber::figlet {
bool FigletDrawing::Admits(char32_t character) const {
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

// The number of cells up to the last that is neither a space nor a hardblank.
template <class Cell>
std::size_t InkedLength(std::basic_string_view<Cell> cells, char32_t hardblank) {
  std::size_t end = cells.size();
  while (end > 0 && (cells[end - 1] == U' ' || cells[end - 1] == hardblank)) --end;
  return end;
}

// Each laid-out row up to its last ink, written out; a row without ink is dropped.
template <class Cell>
void SinkLaidOut(const std::vector<std::basic_string<Cell>>& laidOutRows, char32_t hardblank,
                 const RowSink& sink) {
  const CellWriter writer(hardblank);
  // One row and page form for every row, kept from row to row; each is appended to as it is
  // written, so that no more room is taken than the longest row needs.
  std::string row;
  std::string page;
  for (const std::basic_string_view<Cell> laidOut : laidOutRows) {
    const std::size_t end = InkedLength(laidOut, hardblank);
    if (end == 0) continue;
    row.clear();
    page.clear();
    writer.append(laidOut.substr(0, end), row, page);
    // A reference is longer than the character it stands for.
    sink(page.size() != row.size() ? page : row, row);
  }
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
  std::vector<std::size_t> slots;
  const GlyphCells cells(*font_, glyphs, slots);
  // A font of ASCII cells is laid out a byte a cell, a quarter of the room.
  if (cells.AllAscii() && font_->hardblank < 0x80) {
    SinkLaidOut(LayOut<char8_t>(*font_, cells, slots, layout_), font_->hardblank, sink);
  } else {
    SinkLaidOut(LayOut<char32_t>(*font_, cells, slots, layout_), font_->hardblank, sink);
  }
}

// At full width a row is its glyphs' rows side by side, so each glyph's rows are written once
// per render and the rows are put together from them, as the cell styles do.
void FigletDrawing::RenderFullWidth(std::vector<std::size_t> glyphs, const RowSink& sink) const {
  if (font_->rightToLeft) std::reverse(glyphs.begin(), glyphs.end());
  std::vector<std::size_t> slots;
  const GlyphCells cells(*font_, glyphs, slots);
  const CellWriter writer(font_->hardblank);
  std::vector<std::vector<GlyphPiece>> pieces(cells.SlotCount());
  for (std::size_t slot = 0; slot < pieces.size(); ++slot) {
    std::vector<GlyphPiece>& rows = pieces[slot];
    rows.resize(font_->height);
    for (std::size_t y = 0; y < font_->height; ++y) {
      const std::u32string_view glyphRow = cells.Row(slot, y);
      GlyphPiece& piece = rows[y];
      const std::size_t inked = InkedLength(glyphRow, font_->hardblank);
      writer.append(glyphRow.substr(0, inked), piece.row, piece.page);
      piece.rowInkEnd = piece.row.size();
      piece.pageInkEnd = piece.page.size();
      writer.append(glyphRow.substr(inked), piece.row, piece.page);
    }
  }
  std::string row;
  std::string page;
  for (std::size_t y = 0; y < font_->height; ++y) {
    row.clear();
    page.clear();
    std::size_t rowInkEnd = 0;
    std::size_t pageInkEnd = 0;
    for (const std::size_t slot : slots) {
      const GlyphPiece& piece = pieces[slot][y];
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

// Draws a word in cells, each glyph's rows made once per render from its bit masks, and measures
// those rows from the masks alone.
#include "engine/cell_drawing.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "engine/html_text.h"
#include "engine/row_measure.h"
#include "engine/row_pieces.h"

namespace inscriber {

CellDrawing::CellDrawing(std::shared_ptr<const GlyphBitmaps> glyphs, std::string ink,
                         std::string blank)
    : glyphs_(std::move(glyphs)), ink_(std::move(ink)), blank_(std::move(blank)) {}

namespace {

std::vector<RowPiece> GlyphRows(const GlyphBitmaps& glyphs, std::size_t glyph,
                                const std::string& ink, const std::string& blank) {
  std::vector<RowPiece> rows(glyphs.height());
  for (std::size_t y = 0; y < glyphs.height(); ++y) {
    for (std::size_t x = 0; x < glyphs.width(glyph); ++x) {
      const bool inked = glyphs.ink(glyph, x, y);
      rows[y].text.append(inked ? ink : blank);
      if (inked) rows[y].inkEnd = rows[y].text.size();
    }
  }
  return rows;
}

}  // namespace

const CellDrawing::Pieces& CellDrawing::DefaultPieces() const {
  std::call_once(defaultPiecesMade_, [this] {
    defaultPieces_.resize(glyphs_->GlyphCount());
    for (std::size_t glyph = 0; glyph < glyphs_->GlyphCount(); ++glyph) {
      defaultPieces_[glyph] = GlyphRows(*glyphs_, glyph, ink_, blank_);
    }
  });
  return defaultPieces_;
}

void CellDrawing::RenderRows(std::u32string_view cleanedWord, const RenderOptions& options,
                             const RowSink& sink) const {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);
  const std::string& ink = options.ink ? *options.ink : ink_;
  const std::string& blank = options.blank ? *options.blank : blank_;
  const bool ownStrings = !options.ink && !options.blank;

  // The pieces of the glyphs this word uses: the style's own, made once, or made for this render.
  std::vector<std::size_t> word;
  word.reserve(cleanedWord.size());
  Pieces chosen;
  if (!ownStrings) chosen.resize(glyphs_->GlyphCount());
  for (const char32_t character : cleanedWord) {
    const auto glyph = glyphs_->find(character);
    if (!glyph) continue;
    word.push_back(*glyph);
    if (!ownStrings && chosen[*glyph].empty()) {
      chosen[*glyph] = GlyphRows(*glyphs_, *glyph, ink, blank);
    }
  }
  const Pieces& pieces = ownStrings ? DefaultPieces() : chosen;

  // Every row of a glyph has the same cells, so the widest row is known before the first.
  std::size_t widest = 0;
  for (const std::size_t glyph : word) {
    widest += glyphs_->width(glyph) * std::max(ink.size(), blank.size());
  }
  const bool escape = NeedsRowEscaping(ink) || NeedsRowEscaping(blank);
  PieceRow row;
  row.reserve(widest);
  for (std::size_t y = 0; y < glyphs_->height(); ++y) {
    row.clear();
    for (const std::size_t glyph : word) row.append(pieces[glyph][y]);
    row.HandOver(escape, sink);
  }
}

RowsMeasure CellDrawing::MeasureRows(std::u32string_view cleanedWord,
                                     const RenderOptions& options) const {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);
  // A cell is a piece: the ink string where its bit is set, the blank string elsewhere.
  std::vector<MeasuredRow> rows(glyphs_->height());
  for (const char32_t character : cleanedWord) {
    const auto glyph = glyphs_->find(character);
    if (!glyph) continue;
    for (std::size_t y = 0; y < rows.size(); ++y) {
      const std::uint64_t mask = glyphs_->row(*glyph, y);
      rows[y].add(glyphs_->width(*glyph), static_cast<std::size_t>(std::bit_width(mask)),
                  static_cast<std::size_t>(std::popcount(mask)));
    }
  }
  const PieceUnits ink = UnitsOf(options.ink ? *options.ink : ink_);
  const PieceUnits blank = UnitsOf(options.blank ? *options.blank : blank_);
  RowsMeasure measure;
  for (const MeasuredRow& row : rows) row.AddTo(measure, ink, blank);
  return measure;
}

}  // namespace inscriber

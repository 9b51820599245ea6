// Draws a word in cells, each glyph's rows made once per render from its bit masks.
#include "cell_drawing.h"

#include <vector>

#include "html_text.h"
#include "row_pieces.h"

namespace inscription {

CellDrawing::CellDrawing(std::shared_ptr<const GlyphBitmaps> glyphs, std::string ink,
                         std::string blank)
    : glyphs_(std::move(glyphs)), ink_(std::move(ink)), blank_(std::move(blank)) {}

void CellDrawing::renderRows(std::u32string_view cleanedWord, const RenderOptions& options,
                             const RowSink& sink) const {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);
  const std::string& ink = options.ink ? *options.ink : ink_;
  const std::string& blank = options.blank ? *options.blank : blank_;
  const std::size_t height = glyphs_->height();

  // The pieces of the glyphs this word uses, made once each.
  std::vector<std::size_t> word;
  word.reserve(cleanedWord.size());
  std::vector<std::vector<RowPiece>> pieces(glyphs_->glyphCount());
  for (const char32_t character : cleanedWord) {
    const auto glyph = glyphs_->find(character);
    if (!glyph) continue;
    word.push_back(*glyph);
    std::vector<RowPiece>& rows = pieces[*glyph];
    if (!rows.empty()) continue;
    rows.resize(height);
    for (std::size_t y = 0; y < height; ++y) {
      for (std::size_t x = 0; x < glyphs_->width(*glyph); ++x) {
        const bool inked = glyphs_->ink(*glyph, x, y);
        rows[y].text.append(inked ? ink : blank);
        if (inked) rows[y].inkEnd = rows[y].text.size();
      }
    }
  }

  const bool escape = NeedsRowEscaping(ink) || NeedsRowEscaping(blank);
  PieceRow row;
  for (std::size_t y = 0; y < height; ++y) {
    row.clear();
    for (const std::size_t glyph : word) row.append(pieces[glyph][y]);
    row.handOver(escape, sink);
  }
}

}  // namespace inscription

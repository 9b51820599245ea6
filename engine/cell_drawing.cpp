// Draws a word in cells, each glyph's rows made once per render from its bit masks, and measures
// those rows from the masks alone.
#include "engine/cell_drawing.h"

#include <algorithm>
#include <bit>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/html_text.h"
#include "engine/row_measure.h"
#include "engine/row_pieces.h"

namespace inscriber {
inline namespace engine {

CellDrawing::CellDrawing(std::shared_ptr<const GlyphBitmaps> glyphs, std::string ink,
                         std::string blank)
    : glyphs_(std::move(glyphs)), ink_(std::move(ink)), blank_(std::move(blank)) {}

namespace {

std::vector<RowPiece> GlyphRows(const GlyphBitmaps& glyphs, std::size_t glyph,
                                const std::string& ink, const std::string& blank) {
  std::vector<RowPiece> rows(glyphs.Height());
  for (std::size_t y = 0; y < glyphs.Height(); ++y) {
    for (std::size_t x = 0; x < glyphs.Width(glyph); ++x) {
      const bool inked = glyphs.Ink(glyph, x, y);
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
    defaultBlock_ = PieceBlock(defaultPieces_, glyphs_->Height());
  });
  return defaultPieces_;
}

const PieceBlock& CellDrawing::DefaultBlock() const {
  DefaultPieces();
  return defaultBlock_;
}

CellDrawing::NumberedWord CellDrawing::Numbered(std::u32string_view cleanedWord,
                                                const RenderOptions& options) const {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);
  const std::string& ink = options.ink ? *options.ink : ink_;
  const std::string& blank = options.blank ? *options.blank : blank_;
  // The pieces of the glyphs this word uses: the style's own, made once for every glyph when the
  // word is long enough to need most of them, or made for this render from the glyphs it uses,
  // each numbered by its place among them.
  const bool ownPieces =
      !options.ink && !options.blank && cleanedWord.size() >= glyphs_->GlyphCount();
  NumberedWord numbered;
  // A word numbers its pieces in the order it meets them, never more than it has letters.
  numbered.glyphs = GlyphNumbersFor(
      ownPieces ? glyphs_->GlyphCount() : std::min(glyphs_->GlyphCount(), cleanedWord.size()),
      cleanedWord.size());
  Pieces chosen;
  std::unordered_map<std::size_t, std::uint32_t> chosenPlace;
  // Every row of a glyph has the same cells, so the widest row is known before the first.
  std::size_t cells = 0;
  const GlyphBitmaps& glyphs = *glyphs_;
  std::visit(
      [&](auto& numbers) {
        using Number = typename std::decay_t<decltype(numbers)>::value_type;
        numbers.resize(cleanedWord.size());
        Number* out = numbers.data();
        if (ownPieces) {
          // The common case of a long word, kept to a lookup and a store a letter.
          for (const char32_t character : cleanedWord) {
            const std::uint32_t glyph = glyphs.GlyphOf(character);
            if (glyph != GlyphBitmaps::kNoGlyph) *out++ = static_cast<Number>(glyph);
          }
          numbers.resize(static_cast<std::size_t>(out - numbers.data()));
          for (const Number glyph : numbers) cells += glyphs.Width(glyph);
          return;
        }
        for (const char32_t character : cleanedWord) {
          const auto glyph = glyphs.find(character);
          if (!glyph) continue;
          cells += glyphs.Width(*glyph);
          const auto [place, added] =
              chosenPlace.try_emplace(*glyph, static_cast<std::uint32_t>(chosen.size()));
          if (added) chosen.push_back(GlyphRows(glyphs, *glyph, ink, blank));
          *out++ = static_cast<Number>(place->second);
        }
        numbers.resize(static_cast<std::size_t>(out - numbers.data()));
      },
      numbered.glyphs);
  numbered.widest = cells * std::max(ink.size(), blank.size());
  numbered.ownPieces = ownPieces;
  if (!ownPieces) numbered.chosenBlock = PieceBlock(chosen, glyphs_->Height());
  numbered.escape = NeedsRowEscaping(ink) || NeedsRowEscaping(blank);
  return numbered;
}

void CellDrawing::RenderRows(std::u32string_view cleanedWord, const RenderOptions& options,
                             const RowSink& sink) const {
  const NumberedWord word = Numbered(cleanedWord, options);
  PieceRow row;
  for (std::size_t y = 0; y < glyphs_->Height(); ++y) {
    row.FillRow(BlockOf(word), word.glyphs, y, word.widest);
    row.HandOver(word.escape, sink);
  }
}

void CellDrawing::StreamClipboardRows(std::u32string_view cleanedWord, const RenderOptions& options,
                                      const RowPartSink& sink) const {
  const NumberedWord word = Numbered(cleanedWord, options);
  PieceRow row;
  for (std::size_t y = 0; y < glyphs_->Height(); ++y)
    row.StreamRow(BlockOf(word), word.glyphs, y, sink);
}

RowsMeasure CellDrawing::MeasureRows(std::u32string_view cleanedWord,
                                     const RenderOptions& options) const {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);
  // A cell is a piece: the ink string where its bit is set, the blank string elsewhere.
  std::vector<MeasuredRow> rows(glyphs_->Height());
  for (const char32_t character : cleanedWord) {
    const auto glyph = glyphs_->find(character);
    if (!glyph) continue;
    for (std::size_t y = 0; y < rows.size(); ++y) {
      const std::uint64_t mask = glyphs_->Row(*glyph, y);
      rows[y].Add(glyphs_->Width(*glyph), static_cast<std::size_t>(std::bit_width(mask)),
                  static_cast<std::size_t>(std::popcount(mask)));
    }
  }
  const PieceUnits ink = UnitsOf(options.ink ? *options.ink : ink_);
  const PieceUnits blank = UnitsOf(options.blank ? *options.blank : blank_);
  RowsMeasure measure;
  for (const MeasuredRow& row : rows) row.AddTo(measure, ink, blank);
  return measure;
}

}  // namespace engine
}  // namespace inscriber

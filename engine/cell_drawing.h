// Cells: every ink cell of a glyph becomes the ink string and every blank cell the blank string;
// rows lose their trailing blank cells and rows without ink are dropped.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/glyph_bitmaps.h"
#include "engine/row_pieces.h"
#include "engine/style_drawing.h"

namespace inscriber {
inline namespace engine {

class CellDrawing final : public StyleDrawing {
 public:
  CellDrawing(std::shared_ptr<const GlyphBitmaps> glyphs, std::string ink, std::string blank);

  bool Admits(char32_t character) const override { return glyphs_->Draws(character); }
  void RenderRows(std::u32string_view cleanedWord, const RenderOptions& options,
                  const RowSink& sink) const override;
  void StreamClipboardRows(std::u32string_view cleanedWord, const RenderOptions& options,
                           const RowPartSink& sink) const override;
  RowsMeasure MeasureRows(std::u32string_view cleanedWord,
                          const RenderOptions& options) const override;
  bool TakesInk() const override { return true; }
  bool TakesBlank() const override { return true; }
  std::string_view OwnInk() const override { return ink_; }
  std::string_view OwnBlank() const override { return blank_; }

  // Each glyph's rows in the given ink and blank.
  using Pieces = std::vector<std::vector<RowPiece>>;

 private:
  // A word as the numbers of its glyphs' pieces in a block, with what its rows need.
  struct NumberedWord {
    GlyphNumbers glyphs;
    bool ownPieces = false;  // numbered in the style's own block, else in chosenBlock
    PieceBlock chosenBlock;
    std::size_t widest = 0;  // the bytes of the longest row, before trimming
    bool escape = false;     // whether the page rows need their spaces and markup escaped
  };
  NumberedWord Numbered(std::u32string_view cleanedWord, const RenderOptions& options) const;
  const PieceBlock& BlockOf(const NumberedWord& word) const {
    return word.ownPieces ? DefaultBlock() : word.chosenBlock;
  }
  const Pieces& DefaultPieces() const;
  const PieceBlock& DefaultBlock() const;

  std::shared_ptr<const GlyphBitmaps> glyphs_;
  std::string ink_;
  std::string blank_;
  // The rows in the style's own ink and blank, made on the first render that uses them.
  mutable std::once_flag defaultPiecesMade_;
  mutable Pieces defaultPieces_;
  mutable PieceBlock defaultBlock_;
};

}  // namespace engine
}  // namespace inscriber

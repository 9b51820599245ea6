// Outline: the contour of the ink drawn with box-drawing characters. A character stands on every
// corner of the cell grid, so a glyph of w cells takes w + 1 characters across and h + 1 rows;
// with a stretch of k, k - 1 more characters stand between two corners.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/glyph_bitmaps.h"
#include "engine/style_drawing.h"
#include "engine/style_file.h"

namespace inscriber {
inline namespace engine {

class OutlineDrawing final : public StyleDrawing {
 public:
  OutlineDrawing(std::shared_ptr<const GlyphBitmaps> glyphs, LineKind lineKind, std::size_t stretch,
                 std::string blank);

  bool Admits(char32_t character) const override { return glyphs_->Draws(character); }
  void RenderRows(std::u32string_view cleanedWord, const RenderOptions& options,
                  const RowSink& sink) const override;
  RowsMeasure MeasureRows(std::u32string_view cleanedWord,
                          const RenderOptions& options) const override;
  bool TakesBlank() const override { return true; }
  std::string_view OwnBlank() const override { return blank_; }
  bool DrawsLines() const override { return true; }

 private:
  std::shared_ptr<const GlyphBitmaps> glyphs_;
  LineKind lineKind_;
  std::size_t stretch_;
  std::string blank_;
};

// The character at a corner of the grid, from the four cells around it (true for ink): a line
// runs between two cells that differ. "" when no line meets the corner.
std::string_view OutlineCorner(LineKind lineKind, bool upperLeft, bool upperRight, bool lowerLeft,
                               bool lowerRight);

}  // namespace engine
}  // namespace inscriber

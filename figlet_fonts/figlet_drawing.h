// A style drawn with a FIGlet or TOIlet font: the word's glyphs laid out as the font (or the
// chosen layout) asks, hardblanks printed as spaces, trailing blanks cut and rows without ink
// dropped, as inscribe treats its own styles.
#pragma once

#include <memory>
#include <vector>

#include "engine/style_drawing.h"
#include "figlet_fonts/figlet_font.h"

namespace inscriber::figlet {

class FigletDrawing final : public StyleDrawing {
 public:
  FigletDrawing(std::shared_ptr<const FigletFont> font, int layout)
      : font_(std::move(font)), layout_(layout) {}

  // Every character the font has a glyph for, but the controls, which FIGlet never draws.
  bool Admits(char32_t character) const override;
  void RenderRows(std::u32string_view cleanedWord, const RenderOptions& options,
                  const RowSink& sink) const override;
  RowsMeasure MeasureRows(std::u32string_view cleanedWord,
                          const RenderOptions& options) const override;

  const std::shared_ptr<const FigletFont>& Font() const { return font_; }

 private:
  // The glyphs of the word's characters, in order. Throws RenderError for an empty word.
  std::vector<std::size_t> GlyphsOf(std::u32string_view cleanedWord) const;
  void RenderFullWidth(std::vector<std::size_t> glyphs, const RowSink& sink) const;

  std::shared_ptr<const FigletFont> font_;
  int layout_;
};

}  // namespace inscriber::figlet

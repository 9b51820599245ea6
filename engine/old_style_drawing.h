// The Old style as a drawing: its admission, rows and their measure, by letter code.
#pragma once

#include "engine/style_drawing.h"

namespace inscriber {
inline namespace engine {

// The Old style takes no ink or blank: its band is drawn from its own glyph tables.
class OldStyleDrawing final : public StyleDrawing {
 public:
  bool Admits(char32_t character) const override;
  void RenderRows(std::u32string_view cleanedWord, const RenderOptions& options,
                  const RowSink& sink) const override;
  void StreamClipboardRows(std::u32string_view cleanedWord, const RenderOptions& options,
                           const RowPartSink& sink) const override;
  RowsMeasure MeasureRows(std::u32string_view cleanedWord,
                          const RenderOptions& options) const override;
  bool DrawsLines() const override { return true; }
};

}  // namespace engine
}  // namespace inscriber

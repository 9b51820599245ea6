// Hands the Old style's rows and measure over to its renderer, which works on letter codes.
#include "engine/old_style_drawing.h"

#include "engine/letter_codes.h"
#include "engine/old_style_font.h"
#include "engine/old_style_renderer.h"

namespace inscriber {
// Converts each word to letter codes and forwards it to the renderer functions, keeping no state
// of its own. An empty word makes them throw RenderError.
inline namespace engine {
bool OldStyleDrawing::Admits(char32_t character) const {
  const auto code = ToLetterCode(character);
  return code && IsOldStyleChar(*code);
}

void OldStyleDrawing::RenderRows(std::u32string_view cleanedWord, const RenderOptions& options,
                                 const RowSink& sink) const {
  // The temporary code list lives until the call returns, so the renderer may view it. With
  // clipboardRowsOnly the sink gets empty page rows.
  RenderOldStyleRows(LetterCodesOf(cleanedWord), sink, options.clipboardRowsOnly);
}

void OldStyleDrawing::StreamClipboardRows(std::u32string_view cleanedWord, const RenderOptions&,
                                          const RowPartSink& sink) const {
  StreamOldStyleCharacterRows(LetterCodesOf(cleanedWord), sink);
}

RowsMeasure OldStyleDrawing::MeasureRows(std::u32string_view cleanedWord,
                                         const RenderOptions&) const {
  // Counted without building rows: ten characters make 70 page units and 10 clipboard units.
  return MeasureOldStyleRows(LetterCodesOf(cleanedWord));
}

}  // namespace engine
}  // namespace inscriber

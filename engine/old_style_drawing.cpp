// Hands the Old style's rows and measure over to its renderer, which works on letter codes.
#include "engine/old_style_drawing.h"

#include <vector>

#include "engine/letter_codes.h"
#include "engine/old_style_font.h"
#include "engine/old_style_renderer.h"

namespace inscriber {
inline namespace engine {
namespace {

std::vector<LetterCode> LetterCodes(std::u32string_view cleanedWord) {
  std::vector<LetterCode> codes;
  codes.reserve(cleanedWord.size());
  for (const char32_t character : cleanedWord) {
    codes.push_back(ToLetterCode(character).value_or(0));
  }
  return codes;
}

}  // namespace

bool OldStyleDrawing::Admits(char32_t character) const {
  const auto code = ToLetterCode(character);
  return code && IsOldStyleChar(*code);
}

void OldStyleDrawing::RenderRows(std::u32string_view cleanedWord, const RenderOptions& options,
                                 const RowSink& sink) const {
  RenderOldStyleRows(LetterCodes(cleanedWord), sink, options.clipboardRowsOnly);
}

RowsMeasure OldStyleDrawing::MeasureRows(std::u32string_view cleanedWord,
                                         const RenderOptions&) const {
  return MeasureOldStyleRows(LetterCodes(cleanedWord));
}

}  // namespace engine
}  // namespace inscriber

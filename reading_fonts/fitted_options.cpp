// Fits a style's ink and blank on the judged word and counts the fonts a style drifts in.
#include "reading_fonts/fitted_options.h"

#include <algorithm>

#include "engine/admission.h"
#include "reading_fonts/ink_fit.h"
#include "reading_fonts/style_shape.h"

namespace inscriber::reading {

// The cut to kJudgedLetters comes before the cleaning, so letters the style draws that stand only
// after the first hundred characters do not count, and the alphabet is judged instead.
std::u32string JudgedWord(const Style& style, std::u32string_view word) {
  AdmittedWord cleaned = AdmitLetters(word.substr(0, kJudgedLetters), style.admits);
  if (cleaned.text.empty()) return std::u32string(ShapeCheckWord());
  return std::move(cleaned.text);
}

RenderOptions FittedOptions(const Style& style, const ReadingFont& font, std::u32string_view word,
                            const RenderOptions& given) {
  if (!style.drawing->TakesInk()) return given;
  const FittedCells fitted = FitCells(style, font, JudgedWord(style, word), given);
  RenderOptions options;
  options.ink = fitted.ink;
  options.blank = fitted.blank;
  return options;
}

// A font with an unknown character counts as losing the shape too, since KeepsShape needs every
// width known. A style that admits nothing of the check word gives 0.
std::size_t FontsLosingShape(const Style& style) {
  const std::vector<Drift> drifts = StyleDrifts(style, ShapeCheckWord());
  return static_cast<std::size_t>(std::count_if(
      drifts.begin(), drifts.end(), [](const Drift& drift) { return !drift.KeepsShape(); }));
}

}  // namespace inscriber::reading

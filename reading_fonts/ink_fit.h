// Fitting a cell style to a reading font: the ink and blank, short sequences of characters every
// reading font draws, whose widths in that font are closest, so that the grid keeps its columns.
#pragma once

#include <string>
#include <string_view>

#include "catalog/styles.h"
#include "reading_fonts/cell_drift.h"
#include "reading_fonts/reading_font_list.h"

namespace inscriber::reading {

struct FittedCells {
  std::string ink;  // UTF-8, 1 to 32 bytes
  std::string blank;
  Drift drift;  // the style's drift in the font for the word, with this ink and blank
};

// The ink and blank for a style drawn in cells (style.drawing->TakesInk()). An ink or blank given
// in the options is kept and only the other one is chosen; with neither, the style's own are kept
// where they already fit. Inks are one dark character repeated up to three times, blanks up to
// three light characters; of equally good pairs the one closest to the style's own wins.
FittedCells FitCells(const Style& style, const ReadingFont& font, std::u32string_view word,
                     const RenderOptions& options = {});

}  // namespace inscriber::reading

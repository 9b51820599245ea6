// Whether a style keeps its shape in the reading fonts: its rows for a word (the Russian alphabet
// and the digits unless another is given) measured cell by cell in each font.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/styles.h"
#include "reading_fonts/cell_drift.h"
#include "reading_fonts/reading_font_list.h"

namespace inscriber::reading {

// "АБВ…Яабв…я0123456789": the word a style is judged on.
std::u32string_view ShapeCheckWord();

// The drift of a style's rows for a word in one reading font. The word is cleaned first; a word
// that leaves nothing to draw has no drift.
Drift StyleDrift(const Style& style, const ReadingFont& font, std::u32string_view word,
                 const RenderOptions& options = {});

// The drift in every reading font, in the order of ReadingFonts().
std::vector<Drift> StyleDrifts(const Style& style, std::u32string_view word,
                               const RenderOptions& options = {});

// "keeps its shape in every reading font", or "drifts in Roboto 13 px (2.4 cells), ..." naming
// each font it does not keep its shape in.
std::string SummariseShape(const std::vector<Drift>& drifts);

// The ink and blank a style's cells are cut by: the given ones, else the style's own.
std::u32string CellInk(const Style& style, const RenderOptions& options);
std::u32string CellBlank(const Style& style, const RenderOptions& options);

}  // namespace inscriber::reading

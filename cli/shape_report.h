// What inscribe says of an inscription's shape in the reading fonts: the --check table, the notice
// of a --fit, and the warning for a style of the user's that does not keep its grid.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "catalog/styles.h"
#include "reading_fonts/ink_fit.h"

namespace inscriber::cli {

// For each style, a heading naming it and the word, then one line per reading font: its id, its
// name and "keeps its shape", "drifts N cells" or "unknown width of U+XXXX".
std::string ShapeCheckText(std::span<const Style* const> styles, std::u32string_view word,
                           const RenderOptions& options);

// "fitted to Roboto 13 px: ink "lll", blank "``'": keeps its shape".
std::string FitNotice(const reading::ReadingFont& font, const reading::FittedCells& fitted);

// "the dots style does not keep its shape in Roboto 13 px (drifts 2.1 cells), ...; see inscribe
// --check", or nothing when it keeps its shape in every reading font.
std::string ShapeWarning(const Style& style, std::u32string_view cleanedWord,
                         const RenderOptions& options);

}  // namespace inscriber::cli

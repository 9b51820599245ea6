// The ink and blank a style is drawn in once it is fitted to a reading font, judged on the first
// letters of the word it draws, as every front end fits it.
#pragma once

#include <string>
#include <string_view>

#include "catalog/styles.h"
#include "reading_fonts/reading_font_list.h"

namespace inscriber::reading {

// A longer word is judged on its start: the grid of a style shows in any hundred letters.
inline constexpr std::size_t kJudgedLetters = 100;

// The word's first letters the style draws, or the Russian alphabet and the digits when it draws
// none of them (or there is no word yet).
std::u32string JudgedWord(const Style& style, std::u32string_view word);

// For a style drawn in cells, the given options with the ink and blank FitCells chooses for the
// font on the judged word (a given ink or blank is kept); for any other style the given options.
RenderOptions FittedOptions(const Style& style, const ReadingFont& font, std::u32string_view word,
                            const RenderOptions& given = {});

// The number of reading fonts a style does not keep its shape in, judged on the alphabet.
std::size_t FontsLosingShape(const Style& style);

}  // namespace inscriber::reading

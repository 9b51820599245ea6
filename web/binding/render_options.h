// The ink and blank of a render as JavaScript gave them, checked as inscribe checks --ink and
// --blank.
#pragma once

#include <string_view>

#include "catalog/styles.h"
#include "engine/style_drawing.h"
#include "reading_fonts/reading_font_list.h"

namespace inscriber::web {

// The render options in the option buffers, which are let go. Throws RefusedOptionError for an ink
// or a blank the style takes none of, BadOptionValueError for one that is not 1 to 32 bytes of
// UTF-8 text without control characters (a lone surrogate is no text).
inscriber::RenderOptions TakeRenderOptions(const inscriber::Style& style);

// The reading font JavaScript names by its index in ReadingFonts(); nullptr for a negative index.
const inscriber::reading::ReadingFont* ReadingFontAt(int index);

// Throws RefusedOptionError for a font given for a style not drawn in cells.
void CheckFitTaken(const inscriber::Style& style, const inscriber::reading::ReadingFont* font);

// The options with the ink and blank fitted to the font, as inscribe --fit fits them (a given ink
// or blank is kept); unchanged without a font.
inscriber::RenderOptions FitToFont(const inscriber::Style& style,
                                   const inscriber::reading::ReadingFont* font,
                                   std::u32string_view word, inscriber::RenderOptions given);

}  // namespace inscriber::web

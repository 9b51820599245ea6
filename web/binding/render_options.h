// The ink and blank of a render as JavaScript gave them, checked as inscribe checks --ink and
// --blank.
#pragma once

#include "style_drawing.h"
#include "styles.h"

namespace inscriber::web {

// The render options in the option buffers, which are let go. Throws RefusedOptionError for an ink
// or a blank the style takes none of, BadOptionValueError for one that is not 1 to 32 bytes of
// UTF-8 text without control characters (a lone surrogate is no text).
inscription::RenderOptions TakeRenderOptions(const inscription::Style& style);

}  // namespace inscriber::web

// The Standard style: letters drawn side by side, trimmed, widened to "lll" and without inkless
// rows.
#pragma once

#include <span>

#include "engine/inscription.h"
#include "engine/letter_codes.h"

namespace inscriber {

// Renders a cleaned word (codes the Standard style admits). Throws RenderError with
// "Range check error" for an empty word. A word of spaces only gives no rows at all.
Inscription RenderStandard(std::span<const LetterCode> cleanedWord);

// The same rows, handed over one at a time and made in one reused buffer, for output that does
// not need all of them at once. Throws before the first row for an empty word.
void RenderStandardRows(std::span<const LetterCode> cleanedWord, const RowSink& sink);

}  // namespace inscriber

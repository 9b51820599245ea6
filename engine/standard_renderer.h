// The Standard style: letters drawn side by side, trimmed, widened to "lll" and without inkless
// rows.
#pragma once

#include <span>

#include "inscription.h"
#include "letter_codes.h"

namespace inscription {

// Renders a cleaned word (codes the Standard style admits). Throws RenderError with
// "Range check error" for an empty word. A word of spaces only gives no rows at all.
Inscription RenderStandard(std::span<const LetterCode> cleanedWord);

}  // namespace inscription

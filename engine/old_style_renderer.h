// The Old style: a band of six rows, the lead-in on the left, inner glyphs, and the final glyph.
#pragma once

#include <span>

#include "inscription.h"
#include "letter_codes.h"

namespace inscription {

// Renders a cleaned word (codes the Old style admits). The page rows are row texts of
// seven-character references, the character rows the same rows as box-drawing characters.
// Throws RenderError with "Range check error" for an empty word.
Inscription RenderOldStyle(std::span<const LetterCode> cleanedWord);

}  // namespace inscription

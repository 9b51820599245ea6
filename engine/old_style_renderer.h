// The Old style: a band of six rows, the lead-in on the left, inner glyphs, and the final glyph.
#pragma once

#include <span>

#include "engine/inscription.h"
#include "engine/letter_codes.h"
#include "engine/style_drawing.h"

namespace inscriber {
inline namespace engine {

// Renders a cleaned word (codes the Old style admits). The page rows are row texts of
// seven-character references, the character rows the same rows as box-drawing characters.
// Throws RenderError with "Range check error" for an empty word.
Inscription RenderOldStyle(std::span<const LetterCode> cleanedWord);

// The same rows, handed over one at a time (references for the page, characters for the
// clipboard) and made in reused buffers; with `clipboardRowsOnly` the page rows are left empty.
// Throws before the first row for an empty word.
void RenderOldStyleRows(std::span<const LetterCode> cleanedWord, const RowSink& sink,
                        bool clipboardRowsOnly = false);

// The character rows alone, each in parts of about kRowPartBytes, so that a long word's row is
// never held whole. Throws as RenderOldStyleRows does.
void StreamOldStyleCharacterRows(std::span<const LetterCode> cleanedWord, const RowPartSink& sink);

// The size of those rows, from the glyphs' lengths alone, in time linear in the word and without
// memory of its own. Throws as RenderOldStyleRows does.
RowsMeasure MeasureOldStyleRows(std::span<const LetterCode> cleanedWord);

}  // namespace engine
}  // namespace inscriber

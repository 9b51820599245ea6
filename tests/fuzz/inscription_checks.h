// Invariants that every word's admission and rendering keep, whatever the word.
#pragma once

#include <span>
#include <string_view>

#include "engine/admission.h"
#include "engine/inscription.h"
#include "engine/letter_codes.h"

namespace inscriber::fuzz {

// The cleaned word is exactly the word's Russian letters, digits and (when spaces are admitted)
// spaces, in input order, each with its Windows-1251 code.
void CheckAdmission(std::u32string_view word, bool admitsSpace, const AdmittedWord& admitted);

// At most seven rows, each of "lll" groups and grave accents ending in "l", equal to the rows the
// font's glyphs give when laid side by side, trimmed, widened and cleared of inkless rows.
void CheckStandardRows(std::span<const LetterCode> codes, const Inscription& inscription);

// Six reference rows and six character rows: only box-drawing characters, each reference row seven
// times as long as its character row and decoding to it, equal to lead-in, inner and final glyphs.
void CheckOldStyleRows(std::span<const LetterCode> codes, const Inscription& inscription);

}  // namespace inscriber::fuzz

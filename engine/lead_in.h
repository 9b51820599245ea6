// The lead-in: the column of six characters that closes an Old-style inscription on the left.
#pragma once

#include <array>

#include "engine/letter_codes.h"
#include "engine/old_style_font.h"

namespace inscriber {
inline namespace engine {

using LeadIn = std::array<char32_t, kOldStyleRowCount>;

// The lead-in for a word that starts with the given letter code.
const LeadIn& LeadInFor(LetterCode firstLetter);

}  // namespace engine
}  // namespace inscriber

// Admission: removes from a word every character that a style refuses, keeping the others in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "letter_codes.h"

namespace inscription {

using AdmissionTest = bool (*)(LetterCode);

struct AdmittedWord {
  std::u32string text;            // the cleaned word, as the user sees it
  std::vector<LetterCode> codes;  // the same letters as Windows-1251 codes
};

// One linear pass; a character outside Windows-1251 is refused like any other refused character.
AdmittedWord AdmitLetters(std::u32string_view word, AdmissionTest admits);

}  // namespace inscription

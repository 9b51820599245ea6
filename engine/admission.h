// Admission: removes from a word every character that a style refuses, keeping the others in order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/letter_codes.h"

namespace inscriber {
inline namespace engine {

using AdmissionTest = bool (*)(LetterCode);
// A style's test on whole characters, for styles that draw beyond Windows-1251.
using CharacterTest = std::function<bool(char32_t)>;

struct AdmittedWord {
  std::u32string text;            // the cleaned word, as the user sees it
  std::vector<LetterCode> codes;  // the same letters as Windows-1251 codes (0 where none)
};

// One linear pass; a character outside Windows-1251 is refused like any other refused character.
AdmittedWord AdmitLetters(std::u32string_view word, AdmissionTest admits);

// The same for a test on characters: a character outside Windows-1251 may be admitted.
AdmittedWord AdmitLetters(std::u32string_view word, const CharacterTest& admits);

}  // namespace engine
}  // namespace inscriber

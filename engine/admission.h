// Admission: removes from a word every character that a style refuses, keeping the others in order.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/letter_codes.h"

namespace inscriber {
inline namespace engine {

// A style's test on Windows-1251 codes.
using AdmissionTest = bool (*)(LetterCode);
// A style's test on whole characters.
using CharacterTest = std::function<bool(char32_t)>;

struct AdmittedWord {
  std::u32string text;  // the cleaned word, as the user sees it
};

// One linear pass, keeping the admitted characters in order; with a test on codes, a character
// outside Windows-1251 is refused like any other refused character.
AdmittedWord AdmitLetters(std::u32string_view word, AdmissionTest admits);
AdmittedWord AdmitLetters(std::u32string_view word, const CharacterTest& admits);

// The same, in the word's own memory when the style admits all of it, which a long word nearly
// always is: the word is then moved in and `word` is left empty. A word with a refused character
// is left as it was, for the caller to tell what was removed, and cleaned as a copy.
AdmittedWord AdmitWholeOrCopy(std::u32string& word, const CharacterTest& admits);

}  // namespace engine
}  // namespace inscriber

// Admission of a word's letters by a style's test.
#include "engine/admission.h"

#include <algorithm>
#include <utility>

namespace inscriber {
// Filters a word by a style's test, keeping the order. The AdmitLetters overloads build a new
// string; AdmitWholeOrCopy does so only when a character is refused, and otherwise hands over the
// word's own buffer.
inline namespace engine {

AdmittedWord AdmitLetters(std::u32string_view word, AdmissionTest admits) {
  AdmittedWord admitted;
  admitted.text.reserve(word.size());
  for (const char32_t character : word) {
    const auto code = ToLetterCode(character);
    // The test is called only for a character that has a code.
    if (code && admits(*code)) admitted.text.push_back(character);
  }
  return admitted;
}

AdmittedWord AdmitLetters(std::u32string_view word, const CharacterTest& admits) {
  AdmittedWord admitted;
  admitted.text.reserve(word.size());
  for (const char32_t character : word) {
    if (admits(character)) admitted.text.push_back(character);
  }
  return admitted;
}

AdmittedWord AdmitWholeOrCopy(std::u32string& word, const CharacterTest& admits) {
  const auto refused = std::find_if_not(word.begin(), word.end(), std::cref(admits));
  if (refused != word.end()) return AdmitLetters(word, admits);
  AdmittedWord admitted;
  admitted.text = std::move(word);
  // A moved-from string has an unspecified value, so it is emptied explicitly.
  word.clear();
  return admitted;
}

}  // namespace engine
}  // namespace inscriber

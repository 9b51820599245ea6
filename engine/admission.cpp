// Admission of a word's letters by a style's test.
#include "engine/admission.h"

namespace inscriber {
inline namespace engine {

AdmittedWord AdmitLetters(std::u32string_view word, AdmissionTest admits) {
  AdmittedWord admitted;
  admitted.text.reserve(word.size());
  admitted.codes.reserve(word.size());
  for (const char32_t character : word) {
    const auto code = ToLetterCode(character);
    if (code && admits(*code)) {
      admitted.text.push_back(character);
      admitted.codes.push_back(*code);
    }
  }
  return admitted;
}

AdmittedWord AdmitLetters(std::u32string_view word, const CharacterTest& admits) {
  AdmittedWord admitted;
  admitted.text.reserve(word.size());
  admitted.codes.reserve(word.size());
  for (const char32_t character : word) {
    if (admits(character)) {
      admitted.text.push_back(character);
      admitted.codes.push_back(ToLetterCode(character).value_or(0));
    }
  }
  return admitted;
}

}  // namespace engine
}  // namespace inscriber

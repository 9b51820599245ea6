// The Standard style's rows for Windows-1251 codes: the cells drawing of standard.style, whose ink
// is "lll" and whose blank is the grave accent.
#include "tests/support/standard_renderer.h"

#include <string>

#include "catalog/styles.h"

namespace inscriber {

void RenderStandardRows(std::span<const LetterCode> cleanedWord, const RowSink& sink) {
  std::u32string word;
  word.reserve(cleanedWord.size());
  for (const LetterCode code : cleanedWord) word.push_back(FromLetterCode(code));
  Styles()[0].drawing->RenderRows(word, {}, sink);
}

Inscription RenderStandard(std::span<const LetterCode> cleanedWord) {
  Inscription result;
  RenderStandardRows(cleanedWord, [&result](std::string_view row, std::string_view) {
    result.pageRows.emplace_back(row);
  });
  return result;
}

}  // namespace inscriber

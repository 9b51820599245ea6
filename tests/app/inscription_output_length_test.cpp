// The length of every format known before the output is made, against the output itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/inscription_output.h"
#include "catalog/styles.h"
#include "engine/unicode_text.h"
#include "tests/support/utf16_units.h"

namespace inscriber {
namespace {

using testing::Utf16Units;

// Every code the style admits alone and after every other one (so that each glyph is measured as
// inner and as final letter), runs of spaces before, between and after letters, and a long word.
std::vector<std::u32string> WordsFor(const Style& style) {
  std::u32string every;
  std::vector<std::u32string> words;
  for (char32_t character = U' '; character <= U'я'; ++character) {
    if (!AdmitLetters(std::u32string(1, character), style.admits).text.empty()) {
      every += character;
      words.emplace_back(1, character);
      words.emplace_back(U"Ж").push_back(character);
    }
  }
  words.push_back(every);
  words.push_back(U"Ёё");
  words.push_back(U"   ");
  words.push_back(U"  да  нет  ");
  words.push_back(U" 1 ");
  std::u32string longWord;
  for (int i = 0; i < 500; ++i) longWord += every;
  words.push_back(longWord);
  return words;
}

TEST(InscriptionOutputLength, IsTheLengthOfEveryFormatOfEveryWord) {
  for (const Style& style : Styles()) {
    for (const std::u32string& text : WordsFor(style)) {
      const AdmittedWord word = AdmitLetters(text, style.admits);
      if (word.text.empty()) continue;
      for (const OutputFormatEntry& format : OutputFormats()) {
        SCOPED_TRACE(std::string(style.name) + " " + std::string(format.name) + " " +
                     EncodeUtf8(text).substr(0, 40));
        const std::string output = InscriptionOutput(style, word, format.format);
        const std::size_t length = InscriptionOutputLength(style, word, format.format);
        // The page in bytes, the text formats in UTF-16 code units.
        EXPECT_EQ(length,
                  format.format == OutputFormat::kPage ? output.size() : Utf16Units(output));
      }
    }
  }
}

TEST(InscriptionOutputLength, OfAnEmptyWordIsTheRangeCheckError) {
  for (const Style& style : Styles()) {
    EXPECT_THROW(InscriptionOutputLength(style, AdmittedWord{}, OutputFormat::kRows), RenderError);
  }
}

}  // namespace
}  // namespace inscriber

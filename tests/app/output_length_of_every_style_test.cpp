// The length of every output format known before the output is made, for every built-in style and
// hand-drawn styles that reach what they do not, with the ink and blank a user may choose, against
// the output itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/inscription_output.h"
#include "catalog/style_catalog.h"
#include "catalog/styles.h"
#include "engine/unicode_text.h"
#include "tests/support/utf16_units.h"

namespace inscriber {
namespace {

using testing::Utf16Units;

// Four glyphs in three rows: "o" a block with its gap column, "x" two cells that touch only at
// their corners and ink in the last column, "i" one column of ink, "<" one blank column; and "w"
// a glyph of the widest 64 columns, ink at both ends of its middle row.
Style HandDrawnStyle(const std::string& drawing) {
  const std::string wideMiddle = "#" + std::string(62, '.') + "#";
  const std::string wideBlank(64, '.');
  const std::string text = "inscriber style 1\nid: t\nname: T\nheight: 3\n" + drawing +
                           "glyph o\n##.\n##.\n...\n"
                           "glyph x\n#.\n.#\n.#\n"
                           "glyph i\n#\n#\n#\n"
                           "glyph <\n.\n.\n.\n"
                           "glyph w\n" +
                           wideBlank + "\n" + wideMiddle + "\n" + wideBlank + "\n";
  StyleBuilding building = BuildStyle(text);
  if (!building.style) ADD_FAILURE() << building.error->line << ": " << building.error->message;
  return std::move(*building.style);
}

std::vector<Style> StylesToMeasure() {
  std::vector<Style> styles(BuiltInStyles().begin(), BuiltInStyles().end());
  for (const std::string drawing :
       {"draw: cells\n", "draw: outline\n", "draw: outline\nline: double\nstretch: 3\n",
        "draw: outline\nline: rounded\nstretch: 4\nblank: &\n"}) {
    styles.push_back(HandDrawnStyle(drawing));
  }
  return styles;
}

// Words of letters, digits, spaces and punctuation, markup characters among them, each cleaned
// by every style to what it draws; and every character a style may draw, one after another.
std::vector<std::u32string> Words() {
  std::vector<std::u32string> words = {
      U"Пример",        U"Да, нет!",   U"  ёлка 2024  ", U"<a href=\"x\">&amp;</a>",
      U"Hello, World?", U"«Ёж» — №1…", U"xo<iwx",        U"wiw<<",
      U"   ",           U"ЖжЖ"};
  std::u32string every;
  for (char32_t character = U' '; character <= 0x04FF; ++character) every += character;
  words.push_back(every + U"«»–—…№‘’“”„");
  return words;
}

// The style's own strings, then ink and blank of other lengths: outside the Basic Multilingual
// Plane, markup characters the page escapes, several characters.
std::vector<RenderOptions> OptionsFor(const Style& style) {
  std::vector<RenderOptions> options = {{}};
  if (style.drawing->TakesInk()) {
    options.push_back({"🟥", "⬜"});
    options.push_back({"<&>", "\""});
    options.push_back({"ab", std::nullopt});
  }
  if (style.drawing->TakesBlank()) {
    options.push_back({std::nullopt, "⬜"});
    options.push_back({std::nullopt, "&"});
  }
  return options;
}

std::string Describe(const RenderOptions& options) {
  return "ink " + options.ink.value_or("(own)") + ", blank " + options.blank.value_or("(own)");
}

TEST(OutputLengthOfEveryStyle, IsTheSizeOfEveryFormat) {
  for (const Style& style : StylesToMeasure()) {
    for (const std::u32string& text : Words()) {
      const AdmittedWord word = AdmitLetters(text, style.admits);
      for (const RenderOptions& options : OptionsFor(style)) {
        for (const OutputFormatEntry& format : OutputFormats()) {
          SCOPED_TRACE(style.name + ", " + std::string(format.name) + ", " + Describe(options) +
                       ", word \"" + EncodeUtf8(word.text).substr(0, 60) + "\"");
          if (word.text.empty()) {
            EXPECT_THROW(InscriptionOutputLength(style, word, format.format, options), RenderError);
            continue;
          }
          const std::string output = InscriptionOutput(style, word, format.format, options);
          const std::size_t size =
              format.format == OutputFormat::kPage ? output.size() : Utf16Units(output);
          EXPECT_EQ(InscriptionOutputLength(style, word, format.format, options), size);
        }
      }
    }
  }
}

}  // namespace
}  // namespace inscriber

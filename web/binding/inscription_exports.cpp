// The module's functions for the npm package: the table of built-in styles, the output formats,
// and a word cleaned or rendered in a style, format, ink and blank, exactly as inscribe prints it.
#include <emscripten/em_macros.h>

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/inscription_output.h"
#include "catalog/style_catalog.h"
#include "catalog/styles.h"
#include "engine/admission.h"
#include "engine/unicode_text.h"
#include "reading_fonts/reading_font_list.h"
#include "reading_fonts/style_shape.h"
#include "web/binding/binding_call.h"
#include "web/binding/render_options.h"

namespace {

using namespace inscriber;
using inscriber::web::AnswerCall;
using inscriber::web::CheckFitTaken;
using inscriber::web::FitToFont;
using inscriber::web::kLongestResult;
using inscriber::web::ReadingFontAt;
using inscriber::web::TakeRenderOptions;
using inscriber::web::TooLargeError;
using inscriber::web::WordFromBuffer;

// The fields of a style row, in the order JavaScript asks for them.
enum class StyleField : int { kName = 0, kDisplayName = 1, kDescription = 2, kDraws = 3 };

std::string FieldOf(const Style& style, StyleField field) {
  switch (field) {
    case StyleField::kName:
      return style.name;
    case StyleField::kDisplayName:
      return style.displayName;
    case StyleField::kDescription:
      return style.description;
    case StyleField::kDraws:
      return DrawnRepertoire(style);
  }
  return {};
}

// The drift a check hands over is in these parts of a cell.
constexpr double kDriftScale = 1e6;

// What a style's drawing takes, as bits JavaScript reads.
enum StyleTakes : int { kTakesInk = 1, kTakesBlank = 2 };

// JavaScript looks the names up in these same tables, so an index it passes is one of theirs; an
// index out of range is answered with a failure, never read.
const Style& StyleAt(int index) {
  const auto styles = BuiltInStyles();
  if (index < 0 || static_cast<std::size_t>(index) >= styles.size()) {
    throw std::out_of_range("no style at this index");
  }
  return styles[static_cast<std::size_t>(index)];
}

const OutputFormatEntry& FormatAt(int index) {
  const auto formats = OutputFormats();
  if (index < 0 || static_cast<std::size_t>(index) >= formats.size()) {
    throw std::out_of_range("no output format at this index");
  }
  return formats[static_cast<std::size_t>(index)];
}

// A result longer than a browser's string (or, for a page, than the module hands over) is refused
// from its length, which is known from the word, before any of it is made.
void CheckResultLength(const Style& style, const AdmittedWord& word, OutputFormat format,
                       const RenderOptions& options) {
  const std::size_t length = InscriptionOutputLength(style, word, format, options);
  if (length <= kLongestResult) return;
  const char* unit = format == OutputFormat::kPage ? " bytes" : " characters";
  throw TooLargeError("the inscription would be " + std::to_string(length) + unit +
                      " long, more than the " + std::to_string(kLongestResult) +
                      " a result can hold");
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int inscriber_style_count() {
  return static_cast<int>(BuiltInStyles().size());
}

EMSCRIPTEN_KEEPALIVE int inscriber_style_field(int styleIndex, int field) {
  return AnswerCall([&](std::string& result) {
    result = FieldOf(StyleAt(styleIndex), static_cast<StyleField>(field));
  });
}

// The StyleTakes bits of a style, 0 for an index that is no style.
EMSCRIPTEN_KEEPALIVE int inscriber_style_takes(int styleIndex) {
  const auto styles = BuiltInStyles();
  if (styleIndex < 0 || static_cast<std::size_t>(styleIndex) >= styles.size()) return 0;
  const StyleDrawing& drawing = *styles[static_cast<std::size_t>(styleIndex)].drawing;
  return (drawing.TakesInk() ? kTakesInk : 0) | (drawing.TakesBlank() ? kTakesBlank : 0);
}

EMSCRIPTEN_KEEPALIVE int inscriber_format_count() {
  return static_cast<int>(OutputFormats().size());
}

EMSCRIPTEN_KEEPALIVE int inscriber_format_name(int formatIndex) {
  return AnswerCall([&](std::string& result) { result = FormatAt(formatIndex).name; });
}

// The word in the word buffer as the style cleans it, UTF-8.
EMSCRIPTEN_KEEPALIVE int inscriber_clean_word(std::size_t wordLength, int styleIndex) {
  return AnswerCall([&](std::string& result) {
    const Style& style = StyleAt(styleIndex);
    result = EncodeUtf8(AdmitLetters(WordFromBuffer(wordLength), style.admits).text);
  });
}

EMSCRIPTEN_KEEPALIVE int inscriber_reading_font_count() {
  return static_cast<int>(reading::ReadingFonts().size());
}

// The reading font's id (field 0) or name (field 1).
EMSCRIPTEN_KEEPALIVE int inscriber_reading_font_field(int fontIndex, int field) {
  return AnswerCall([&](std::string& result) {
    const auto fonts = reading::ReadingFonts();
    if (fontIndex < 0 || static_cast<std::size_t>(fontIndex) >= fonts.size()) {
      throw std::out_of_range("no reading font at this index");
    }
    const reading::ReadingFont& font = fonts[static_cast<std::size_t>(fontIndex)];
    result = std::string(field == 0 ? font.id : font.name);
  });
}

// What `inscribe --style S --ink I --blank B --fit R --format F` prints for the word in the word
// buffer, with the ink and blank of the option buffers and the reading font of the index (none for
// -1). The options are checked before the word.
EMSCRIPTEN_KEEPALIVE int inscriber_render(std::size_t wordLength, int styleIndex, int formatIndex,
                                          int fontIndex) {
  return AnswerCall([&](std::string& result) {
    const Style& style = StyleAt(styleIndex);
    const OutputFormat format = FormatAt(formatIndex).format;
    const reading::ReadingFont* font = ReadingFontAt(fontIndex);
    RenderOptions options = TakeRenderOptions(style);
    CheckFitTaken(style, font);
    const std::u32string given = WordFromBuffer(wordLength);
    const AdmittedWord word = AdmitLetters(given, style.admits);
    options = FitToFont(style, font, given, std::move(options));
    CheckResultLength(style, word, format, options);
    result = InscriptionOutput(style, word, format, options);
  });
}

// How far the style's columns drift apart in each reading font, one line per font in the order of
// ReadingFonts(): the drift in millionths of a cell (whole numbers, so that the module needs no
// formatting of floating point), 1 where it keeps its shape (else 0) and the characters of unknown
// width (UTF-8), separated by tabs. The
// style is drawn as inscriber_render draws it. Throws "Range check error" when nothing is left.
EMSCRIPTEN_KEEPALIVE int inscriber_check(std::size_t wordLength, int styleIndex, int fontIndex) {
  return AnswerCall([&](std::string& result) {
    const Style& style = StyleAt(styleIndex);
    const reading::ReadingFont* font = ReadingFontAt(fontIndex);
    RenderOptions options = TakeRenderOptions(style);
    CheckFitTaken(style, font);
    const std::u32string given = WordFromBuffer(wordLength);
    const AdmittedWord word = AdmitLetters(given, style.admits);
    if (word.text.empty()) throw RenderError(kRangeCheckError);
    options = FitToFont(style, font, given, std::move(options));
    for (const reading::Drift& drift : reading::StyleDrifts(style, word.text, options)) {
      result += std::to_string(std::lround(drift.cells * kDriftScale)) +
                (drift.KeepsShape() ? "\t1\t" : "\t0\t") + EncodeUtf8(drift.unknown) + '\n';
    }
  });
}
}

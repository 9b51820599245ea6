// Formats the drift of styles in the reading fonts for the command line.
#include "cli/shape_report.h"

#include <algorithm>

#include "engine/unicode_text.h"
#include "reading_fonts/style_shape.h"

namespace inscriber::cli {

// Turns the drift of styles in the reading fonts into command-line text: a table for several
// styles, a notice for fitted cells and a warning for one style. The measuring is left to the
// reading functions. ShapeCheckText cleans the word anew for each style, while ShapeWarning passes
// on a word its caller has already cleaned.
std::string ShapeCheckText(std::span<const Style* const> styles, std::u32string_view word,
                           const RenderOptions& options) {
  std::size_t idWidth = 0;
  std::size_t nameWidth = 0;
  for (const reading::ReadingFont& font : reading::ReadingFonts()) {
    idWidth = std::max(idWidth, font.id.size());
    nameWidth = std::max(nameWidth, font.name.size());
  }
  std::string text;
  for (const Style* style : styles) {
    // Fresh options for each style take the caller's ink or blank only where the drawing accepts
    // it; the rest keep their defaults.
    RenderOptions own;
    if (style->drawing->TakesInk()) own.ink = options.ink;
    if (style->drawing->TakesBlank()) own.blank = options.blank;
    const AdmittedWord cleaned = AdmitLetters(word, style->admits);
    if (!text.empty()) text += '\n';
    text +=
        style->name + " (" + style->displayName + "), on \"" + EncodeUtf8(cleaned.text) + "\":\n";
    if (cleaned.text.empty()) {
      text += "  draws none of these characters\n";
      continue;
    }
    for (const reading::ReadingFont& font : reading::ReadingFonts()) {
      const reading::Drift drift = reading::StyleDrift(*style, font, cleaned.text, own);
      // Each column is padded to two past its longest entry: if that is 10, an id of 4 gets 8
      // spaces. The widths are maxima over the same fonts, so the unsigned subtraction cannot
      // wrap.
      text += "  " + std::string(font.id) + std::string(idWidth + 2 - font.id.size(), ' ') +
              std::string(font.name) + std::string(nameWidth + 2 - font.name.size(), ' ') +
              reading::DescribeDrift(drift) + "\n";
    }
  }
  return text;
}

std::string FitNotice(const reading::ReadingFont& font, const reading::FittedCells& fitted) {
  return "fitted to " + std::string(font.name) + ": ink \"" + fitted.ink + "\", blank \"" +
         fitted.blank + "\": " + reading::DescribeDrift(fitted.drift);
}

std::string ShapeWarning(const Style& style, std::u32string_view cleanedWord,
                         const RenderOptions& options) {
  const auto drifts = reading::StyleDrifts(style, cleanedWord, options);
  if (std::all_of(drifts.begin(), drifts.end(),
                  [](const reading::Drift& drift) { return drift.KeepsShape(); })) {
    return {};
  }
  return "the " + style.name + " style " + reading::SummariseShape(drifts) +
         "; see inscribe --check";
}

}  // namespace inscriber::cli

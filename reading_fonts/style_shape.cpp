// Renders a style's rows and feeds them, as they go onto the clipboard, to a drift meter per font.
#include "reading_fonts/style_shape.h"

#include "engine/admission.h"
#include "engine/unicode_text.h"

namespace inscriber::reading {
namespace {

std::u32string Decoded(std::string_view utf8) {
  return DecodeUtf8(utf8).text;
}

}  // namespace

// 33 capitals, 33 small letters and 10 digits: 76 characters, which fits within kJudgedLetters.
std::u32string_view ShapeCheckWord() {
  return U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя0123456789";
}

// An empty result means the style has no ink, and FirstCellLength never matches an empty sequence.
// Otherwise an ink given in the options goes before the style's own.
std::u32string CellInk(const Style& style, const RenderOptions& options) {
  if (!style.drawing->TakesInk()) return {};
  return Decoded(options.ink ? *options.ink : std::string(style.drawing->OwnInk()));
}

std::u32string CellBlank(const Style& style, const RenderOptions& options) {
  if (!style.drawing->TakesBlank()) return {};
  return Decoded(options.blank ? *options.blank : std::string(style.drawing->OwnBlank()));
}

// A word with no letter the style admits returns a default Drift, which reads as keeping its
// shape. The meter takes the clipboard form of each row and ignores the other one.
Drift StyleDrift(const Style& style, const ReadingFont& font, std::u32string_view word,
                 const RenderOptions& options) {
  const AdmittedWord cleaned = AdmitLetters(word, style.admits);
  if (cleaned.text.empty()) return {};
  DriftMeter meter(font, CellInk(style, options), CellBlank(style, options));
  RenderRows(style, cleaned, options, [&](std::string_view, std::string_view clipboardRow) {
    meter.AddRow(Decoded(clipboardRow));
  });
  return meter.Result();
}

std::vector<Drift> StyleDrifts(const Style& style, std::u32string_view word,
                               const RenderOptions& options) {
  const auto fonts = ReadingFonts();
  const AdmittedWord cleaned = AdmitLetters(word, style.admits);
  // Still one entry per font, so that the results line up with ReadingFonts by index.
  if (cleaned.text.empty()) return std::vector<Drift>(fonts.size());
  // The rows are made and cut into cells once, and laid out in every font.
  const std::u32string ink = CellInk(style, options);
  const std::u32string blank = CellBlank(style, options);
  std::vector<DriftMeter> meters;
  meters.reserve(fonts.size());
  // The meters get the same ink and blank the rows are cut with below; AddCells relies on this, as
  // it looks up widths by a cell's kind and not by its text.
  for (const ReadingFont& font : fonts) meters.emplace_back(font, ink, blank);
  std::vector<RowCell> cells;
  RenderRows(style, cleaned, options, [&](std::string_view, std::string_view clipboardRow) {
    const std::u32string row = Decoded(clipboardRow);
    // The cells point into row, which lasts until the callback ends; the meters keep numbers and
    // no views, so nothing refers to it afterwards.
    CutIntoKnownCells(row, ink, blank, cells);
    for (DriftMeter& meter : meters) meter.AddCells(cells);
  });
  std::vector<Drift> drifts;
  for (const DriftMeter& meter : meters) drifts.push_back(meter.Result());
  return drifts;
}

// Expects the drifts in the order of ReadingFonts, as StyleDrifts gives them. A single failing
// font reads like "does not keep its shape in Roboto 13 px (drifts 0.6 cells)".
std::string SummariseShape(const std::vector<Drift>& drifts) {
  std::string faults;
  const auto fonts = ReadingFonts();
  for (std::size_t i = 0; i < drifts.size() && i < fonts.size(); ++i) {
    if (drifts[i].KeepsShape()) continue;
    if (!faults.empty()) faults += ", ";
    faults += std::string(fonts[i].name) + " (" + DescribeDrift(drifts[i]) + ")";
  }
  if (faults.empty()) return "keeps its shape in every reading font";
  return "does not keep its shape in " + faults;
}

}  // namespace inscriber::reading

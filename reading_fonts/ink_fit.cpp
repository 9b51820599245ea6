// Tries every pair of an ink candidate and a blank candidate: a few dozen inks against a few
// thousand blanks, compared by their widths alone.
#include "reading_fonts/ink_fit.h"

#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/unicode_text.h"
#include "reading_fonts/style_shape.h"
#include "reading_fonts/text_pen.h"

namespace inscriber::reading {
namespace {

// Characters that read as ink and as blank, drawn by every reading font or its fallbacks, and
// neither folded nor trimmed by a site as spaces are.
constexpr std::u32string_view kDark = U"█■●▮◆⣿lI|#@WM8";
constexpr std::u32string_view kLight = U"`'.,-_:·░□○▯◇\u2800⠂";

struct Candidate {
  std::u32string text;
  double width = 0;
  int cost = 0;  // 0 for the style's own, else more for longer sequences
};

// The width of a sequence set alone, its own kerning included; the kerning with the cells around
// it shows in the drift the fit reports.
std::optional<double> WidthIn(TextPen& pen, std::u32string_view text) {
  pen.StartLine();
  for (char32_t character : text) {
    if (!pen.Place(character)) return {};
  }
  return pen.Position();
}

void AddCandidate(std::vector<Candidate>& candidates, TextPen& pen, std::u32string text, int cost) {
  if (const auto width = WidthIn(pen, text); width && *width > 0) {
    candidates.push_back({std::move(text), *width, cost});
  }
}

std::vector<Candidate> InkCandidates(TextPen& pen, const std::u32string& own, bool fixed) {
  std::vector<Candidate> inks;
  AddCandidate(inks, pen, own, 0);
  if (fixed) return inks;
  for (char32_t dark : kDark) {
    for (std::size_t repeat = 1; repeat <= 3; ++repeat) {
      AddCandidate(inks, pen, std::u32string(repeat, dark), static_cast<int>(repeat));
    }
  }
  return inks;
}

std::vector<Candidate> BlankCandidates(TextPen& pen, const std::u32string& own, bool fixed) {
  std::vector<Candidate> blanks;
  AddCandidate(blanks, pen, own, 0);
  if (!fixed) {
    std::vector<std::u32string> sequences = {U""};
    for (int length = 1; length <= 3; ++length) {
      std::vector<std::u32string> longer;
      for (const std::u32string& start : sequences) {
        for (char32_t light : kLight) {
          longer.push_back(start + light);
          AddCandidate(blanks, pen, longer.back(), length);
        }
      }
      sequences = std::move(longer);
    }
  }
  return blanks;
}

// How far apart two widths are, in cells of their mean width, in steps of 1/10000 so that pairs
// that differ only by rounding count as equally good. A long word adds up the mismatch of hundreds
// of cells, so only a pair of (nearly) equal widths keeps its grid everywhere.
long Mismatch(double a, double b) {
  return std::lround(std::abs(a - b) / ((a + b) / 2) * 10000);
}

}  // namespace

FittedCells FitCells(const Style& style, const ReadingFont& font, std::u32string_view word,
                     const RenderOptions& options) {
  TextPen pen(font);
  const auto inks = InkCandidates(pen, CellInk(style, options), options.ink.has_value());
  const auto blanks = BlankCandidates(pen, CellBlank(style, options), options.blank.has_value());
  FittedCells fitted{
      EncodeUtf8(CellInk(style, options)), EncodeUtf8(CellBlank(style, options)), {}};
  std::optional<std::tuple<long, int, int>> best;
  for (const Candidate& ink : inks) {
    for (const Candidate& blank : blanks) {
      const std::tuple<long, int, int> key{Mismatch(ink.width, blank.width), ink.cost, blank.cost};
      if (!best || key < *best) {
        best = key;
        fitted.ink = EncodeUtf8(ink.text);
        fitted.blank = EncodeUtf8(blank.text);
      }
    }
  }
  RenderOptions chosen;
  chosen.ink = fitted.ink;
  chosen.blank = fitted.blank;
  fitted.drift = StyleDrift(style, font, word, chosen);
  return fitted;
}

}  // namespace inscriber::reading

// Renders a word in the Standard style, in time linear in the length of the word.
#include "standard_renderer.h"

#include <array>
#include <optional>

#include "replace_all.h"
#include "standard_font.h"

namespace inscription {
namespace {

constexpr std::string_view kWideInk = "lll";

// A glyph's rows with every ink cell already widened to "lll", made once for the font so that a
// letter costs seven appends. Widening before trimming gives the same rows: trimming only looks
// at blank cells, which widening leaves alone.
using WideRows = std::array<std::string, kStandardRowCount>;

class WideFont {
 public:
  WideFont() {
    for (std::size_t code = 0; code < glyphs_.size(); ++code) {
      if (const StandardGlyph* glyph = FindStandardGlyph(static_cast<LetterCode>(code))) {
        WideRows& rows = glyphs_[code].emplace();
        for (std::size_t i = 0; i < kStandardRowCount; ++i) {
          rows[i] = ReplaceAll(glyph->rows[i], std::string_view(&kInkCell, 1), kWideInk);
        }
      }
    }
  }
  const WideRows* find(LetterCode code) const { return glyphs_[code] ? &*glyphs_[code] : nullptr; }

 private:
  std::array<std::optional<WideRows>, 256> glyphs_;
};

const WideFont& Font() {
  static const WideFont font;
  return font;
}

// Trailing blank cells go; a row without ink keeps one blank cell and never becomes empty.
void TrimTrailingBlankCells(std::string& row) {
  const std::size_t lastInk = row.find_last_not_of(kBlankCell);
  row.resize(lastInk == std::string::npos ? 1 : lastInk + 1);
}

bool HasNoInk(const std::string& row) {
  return row.size() == 1 && row[0] == kBlankCell;
}

}  // namespace

void RenderStandardRows(std::span<const LetterCode> cleanedWord, const RowSink& sink) {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);

  const WideFont& font = Font();
  std::size_t widest = 0;
  for (const LetterCode code : cleanedWord) {
    if (const WideRows* glyph = font.find(code)) widest += kWideInk.size() * (*glyph)[0].size();
  }
  std::string row;
  row.reserve(widest);
  for (std::size_t i = 0; i < kStandardRowCount; ++i) {
    row.clear();
    for (const LetterCode code : cleanedWord) {
      if (const WideRows* glyph = font.find(code)) row.append((*glyph)[i]);
    }
    TrimTrailingBlankCells(row);
    // A row that is blank across the whole word is dropped, wherever it stands.
    if (!HasNoInk(row)) sink(row, row);
  }
}

RowsMeasure MeasureStandardRows(std::span<const LetterCode> cleanedWord) {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);

  const WideFont& font = Font();
  RowsMeasure measure;
  for (std::size_t i = 0; i < kStandardRowCount; ++i) {
    // A trimmed row ends after its last ink cell; a row without ink is dropped.
    std::size_t start = 0;
    std::size_t end = 0;
    for (const LetterCode code : cleanedWord) {
      const WideRows* glyph = font.find(code);
      if (glyph == nullptr) continue;
      const std::string& cells = (*glyph)[i];
      const std::size_t lastInk = cells.find_last_not_of(kBlankCell);
      if (lastInk != std::string::npos) end = start + lastInk + 1;
      start += cells.size();
    }
    if (end == 0) continue;
    ++measure.rowCount;
    measure.pageUnits += end;  // the rows are ASCII: one code unit a cell
    measure.clipboardUnits += end;
  }
  return measure;
}

Inscription RenderStandard(std::span<const LetterCode> cleanedWord) {
  Inscription result;
  RenderStandardRows(cleanedWord, [&result](std::string_view row, std::string_view) {
    result.pageRows.emplace_back(row);
  });
  return result;
}

}  // namespace inscription

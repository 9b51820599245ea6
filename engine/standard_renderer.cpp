// Renders a word in the Standard style, in time linear in the length of the word.
#include "standard_renderer.h"

#include <algorithm>

#include "replace_all.h"
#include "standard_font.h"

namespace inscription {
namespace {

constexpr std::string_view kWideInk = "lll";

std::size_t WordWidth(std::span<const LetterCode> word) {
  std::size_t width = 0;
  for (const LetterCode code : word) {
    if (const StandardGlyph* glyph = FindStandardGlyph(code)) width += glyph->rows[0].size();
  }
  return width;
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

Inscription RenderStandard(std::span<const LetterCode> cleanedWord) {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);

  std::vector<std::string> rows(kStandardRowCount);
  const std::size_t width = WordWidth(cleanedWord);
  for (std::string& row : rows) row.reserve(width);
  for (const LetterCode code : cleanedWord) {
    const StandardGlyph* glyph = FindStandardGlyph(code);
    if (glyph == nullptr) continue;
    for (std::size_t i = 0; i < kStandardRowCount; ++i) rows[i].append(glyph->rows[i]);
  }

  for (std::string& row : rows) {
    TrimTrailingBlankCells(row);
    row = ReplaceAll(row, std::string_view(&kInkCell, 1), kWideInk);
  }
  // A row that is blank across the whole word is dropped, wherever it stands.
  rows.erase(std::remove_if(rows.begin(), rows.end(), HasNoInk), rows.end());

  Inscription result;
  result.pageRows = std::move(rows);
  return result;
}

}  // namespace inscription

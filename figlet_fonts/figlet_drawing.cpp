// Renders a word with a font: glyphs found, laid out, then each row finished as inscribe's rows.
#include "figlet_drawing.h"

#include <algorithm>
#include <vector>

#include "figlet_layout.h"
#include "html_text.h"
#include "unicode_text.h"

namespace inscription::figlet {

bool FigletDrawing::admits(char32_t character) const {
  return character >= U' ' && character != 0x7F && font_->find(static_cast<long>(character));
}

void FigletDrawing::renderRows(std::u32string_view cleanedWord, const RenderOptions&,
                               const RowSink& sink) const {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);
  std::vector<std::size_t> glyphs;
  glyphs.reserve(cleanedWord.size());
  for (const char32_t character : cleanedWord) {
    if (const auto glyph = font_->find(static_cast<long>(character))) glyphs.push_back(*glyph);
  }
  std::string row;
  std::string page;
  for (std::u32string& cells : LayOut(*font_, glyphs, layout_)) {
    std::replace(cells.begin(), cells.end(), font_->hardblank, U' ');
    const std::size_t inkEnd = cells.find_last_not_of(U' ');
    if (inkEnd == std::u32string::npos) continue;
    cells.resize(inkEnd + 1);
    row.clear();
    for (const char32_t c : cells) AppendUtf8(row, c);
    if (!NeedsRowEscaping(row)) {
      sink(row, row);
      continue;
    }
    page.clear();
    AppendRowEscaped(page, row);
    sink(page, row);
  }
}

RowsMeasure FigletDrawing::measureRows(std::u32string_view cleanedWord,
                                       const RenderOptions& options) const {
  // Smushing depends on every character met, so the rows are measured by making them.
  RowsMeasure measure;
  renderRows(cleanedWord, options, [&measure](std::string_view page, std::string_view clipboard) {
    ++measure.rowCount;
    measure.pageUnits += Utf16Length(page);
    measure.clipboardUnits += Utf16Length(clipboard);
  });
  return measure;
}

}  // namespace inscription::figlet

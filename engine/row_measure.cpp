// Measures rows of ink and blank pieces.
#include "engine/row_measure.h"

#include "engine/html_text.h"
#include "engine/unicode_text.h"

namespace inscriber {
inline namespace engine {

PieceUnits UnitsOf(std::string_view piece) {
  return {Utf16Length(RowEscaped(piece)), Utf16Length(piece)};
}

void MeasuredRow::AddTo(RowsMeasure& measure, PieceUnits ink, PieceUnits blank) const {
  if (inkEnd_ == 0) return;
  // Every ink piece lies before the cut, so the pieces kept are the ink ones and the blanks among
  // them.
  const std::size_t blanks = inkEnd_ - inked_;
  ++measure.rowCount;
  measure.pageUnits += inked_ * ink.page + blanks * blank.page;
  measure.clipboardUnits += inked_ * ink.clipboard + blanks * blank.clipboard;
}

}  // namespace engine
}  // namespace inscriber

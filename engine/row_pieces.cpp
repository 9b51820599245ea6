// Hands over an assembled row.
#include "engine/row_pieces.h"

#include "engine/html_text.h"

namespace inscriber {

void PieceRow::HandOver(bool escapeForPage, const RowSink& sink) {
  if (inkEnd_ == 0) return;
  text_.resize(inkEnd_);
  if (!escapeForPage) return sink(text_, text_);
  page_.clear();
  AppendRowEscaped(page_, text_);
  sink(page_, text_);
}

}  // namespace inscriber

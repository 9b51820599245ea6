// Rows assembled from ready-made pieces of text, trimmed after their last ink and handed over.
#pragma once

#include <string>
#include <string_view>

#include "engine/inscription.h"

namespace inscriber {

// A glyph's share of one row: its text, and where its last ink ends in it (0 for none).
struct RowPiece {
  std::string text;
  std::size_t inkEnd = 0;
};

// A row being built: the text so far and where the ink ends in it (0 for none yet).
class PieceRow {
 public:
  void reserve(std::size_t bytes) { text_.reserve(bytes); }
  void clear() {
    text_.clear();
    inkEnd_ = 0;
  }
  void append(std::string_view text, std::size_t inkEnd) {
    if (inkEnd != 0) inkEnd_ = text_.size() + inkEnd;
    text_.append(text);
  }
  void append(const RowPiece& piece) { append(piece.text, piece.inkEnd); }

  // Cuts the trailing blanks and gives the row to the sink, written for the page with its spaces
  // and markup characters as references when the style's strings may hold them; a row without
  // ink is dropped.
  void HandOver(bool escapeForPage, const RowSink& sink);

 private:
  std::string text_;
  std::string page_;
  std::size_t inkEnd_ = 0;
};

}  // namespace inscriber

// The size of rows made of ink and blank pieces and cut after their last ink, counted without
// making them: the measuring side of row_pieces.h.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/inscription.h"

namespace inscriber {
inline namespace engine {

// The UTF-16 length of a piece as it goes onto the page (with its spaces and markup characters as
// references, as PieceRow writes it when the style's strings may hold them) and onto the
// clipboard.
struct PieceUnits {
  std::size_t page = 0;
  std::size_t clipboard = 0;
};

PieceUnits UnitsOf(std::string_view piece);

// A row being measured: how many pieces it has so far, where its last ink piece ends and how many
// of its pieces are ink.
class MeasuredRow {
 public:
  // Adds `count` pieces, `inked` of them ink, the last ink piece ending `inkEnd` pieces in (0 for
  // none).
  void Add(std::size_t count, std::size_t inkEnd, std::size_t inked) {
    if (inkEnd != 0) inkEnd_ = count_ + inkEnd;
    count_ += count;
    inked_ += inked;
  }

  // Adds the row, cut after its last ink piece, to the measure; a row without ink is dropped.
  void AddTo(RowsMeasure& measure, PieceUnits ink, PieceUnits blank) const;

 private:
  std::size_t count_ = 0;
  std::size_t inkEnd_ = 0;
  std::size_t inked_ = 0;
};

}  // namespace engine
}  // namespace inscriber

// Lays glyph pieces out in one block, copies rows of them and hands over an assembled row.
#include "row_pieces.h"

#include <cstring>

#include "html_text.h"

namespace inscription {

PieceBlock::PieceBlock(const std::vector<std::vector<RowPiece>>& pieces, std::size_t height)
    : places_(pieces.size() * height), height_(height) {
  for (std::size_t glyph = 0; glyph < pieces.size(); ++glyph) {
    for (std::size_t y = 0; y < pieces[glyph].size() && y < height; ++y) {
      const RowPiece& piece = pieces[glyph][y];
      places_[glyph * height + y] = {static_cast<std::uint32_t>(bytes_.size()),
                                     static_cast<std::uint32_t>(piece.text.size()),
                                     static_cast<std::uint32_t>(piece.inkEnd)};
      bytes_.append(piece.text);
    }
  }
  bytes_.append(kShortPiece, '\0');
}

void PieceRow::fillRow(const PieceBlock& block, std::span<const std::size_t> word, std::size_t y,
                       std::size_t bytes) {
  if (text_.size() < bytes + PieceBlock::kShortPiece) text_.resize(bytes + PieceBlock::kShortPiece);
  char* const out = text_.data();
  const char* const from = block.bytes();
  std::size_t at = 0;
  inkEnd_ = 0;
  for (const std::size_t glyph : word) {
    const PieceBlock::Place& place = block.place(glyph, y);
    // The fixed-size copy may write past the piece; the next piece covers it, and the room after
    // the row takes the rest.
    if (place.size <= PieceBlock::kShortPiece) {
      std::memcpy(out + at, from + place.offset, PieceBlock::kShortPiece);
    } else {
      std::memcpy(out + at, from + place.offset, place.size);
    }
    if (place.inkEnd != 0) inkEnd_ = at + place.inkEnd;
    at += place.size;
  }
}

void PieceRow::handOver(bool escapeForPage, const RowSink& sink) {
  if (inkEnd_ == 0) return;
  const std::string_view row(text_.data(), inkEnd_);
  if (!escapeForPage) return sink(row, row);
  page_.clear();
  AppendRowEscaped(page_, row);
  sink(page_, row);
}

}  // namespace inscription

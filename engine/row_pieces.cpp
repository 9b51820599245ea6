// Lays glyph pieces out in one block, copies rows of them and hands over an assembled row.
#include "engine/row_pieces.h"

#include <cstring>

#include "engine/html_text.h"

namespace inscriber {
inline namespace engine {

PieceBlock::PieceBlock(const std::vector<std::vector<RowPiece>>& pieces, std::size_t height)
    : places_(pieces.size() * height), glyphCount_(pieces.size()) {
  for (std::size_t glyph = 0; glyph < pieces.size(); ++glyph) {
    for (std::size_t y = 0; y < pieces[glyph].size() && y < height; ++y) {
      const RowPiece& piece = pieces[glyph][y];
      places_[y * glyphCount_ + glyph] = {static_cast<std::uint32_t>(bytes_.size()),
                                          static_cast<std::uint32_t>(piece.text.size()),
                                          static_cast<std::uint32_t>(piece.inkEnd)};
      allShort_ = allShort_ && piece.text.size() <= kShortPiece;
      bytes_.append(piece.text);
    }
  }
  bytes_.append(kShortPiece, '\0');
}

namespace {

// Copies the pieces one after another from `at` on and returns where they end; with kFixed, each
// as exactly kShortPiece bytes, which the next piece or the room after the row covers.
template <bool kFixed>
std::size_t CopyPieces(char* out, std::size_t at, const PieceBlock& block,
                       const PieceBlock::Place* places, std::span<const std::uint32_t> word) {
  const char* const from = block.bytes();
  for (const std::uint32_t glyph : word) {
    const PieceBlock::Place& place = places[glyph];
    std::memcpy(out + at, from + place.offset, kFixed ? PieceBlock::kShortPiece : place.size);
    at += place.size;
  }
  return at;
}

}  // namespace

void PieceRow::FillRow(const PieceBlock& block, std::span<const std::uint32_t> word, std::size_t y,
                       std::size_t bytes) {
  if (roomSize_ < bytes + PieceBlock::kShortPiece) {
    roomSize_ = bytes + PieceBlock::kShortPiece;
    // Left uninitialised, as the fill writes every byte it keeps; the web build's library has no
    // make_unique_for_overwrite.
    room_.reset(new char[roomSize_]);
  }
  filled_ = true;
  const PieceBlock::Place* const places = block.Row(y);
  std::size_t at = block.AllShort() ? CopyPieces<true>(room_.get(), 0, block, places, word)
                                    : CopyPieces<false>(room_.get(), 0, block, places, word);
  // The ink ends in the last piece that has any, found from the row's end.
  inkEnd_ = 0;
  for (std::size_t i = word.size(); i-- > 0;) {
    const PieceBlock::Place& place = places[word[i]];
    at -= place.size;
    if (place.inkEnd != 0) {
      inkEnd_ = at + place.inkEnd;
      break;
    }
  }
}

void PieceRow::HandOver(bool escapeForPage, const RowSink& sink) {
  if (inkEnd_ == 0) return;
  const std::string_view row(filled_ ? room_.get() : text_.data(), inkEnd_);
  if (!escapeForPage) return sink(row, row);
  page_.clear();
  AppendRowEscaped(page_, row);
  sink(page_, row);
}

}  // namespace engine
}  // namespace inscriber

// Lays glyph pieces out in one block, copies rows of them and hands over an assembled row.
#include "engine/row_pieces.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/html_text.h"

namespace inscriber {
inline namespace engine {

PieceBlock::PieceBlock(const std::vector<std::vector<RowPiece>>& pieces, std::size_t height)
    : places_(pieces.size() * height), glyphCount_(pieces.size()) {
  for (std::size_t glyph = 0; glyph < pieces.size(); ++glyph) {
    for (std::size_t y = 0; y < pieces[glyph].size() && y < height; ++y) {
      const RowPiece& piece = pieces[glyph][y];
      if (piece.text.size() > 0xFFFF) throw std::length_error("a row piece of over 64 KiB");
      places_[y * glyphCount_ + glyph] = {static_cast<std::uint32_t>(bytes_.size()),
                                          static_cast<std::uint16_t>(piece.text.size()),
                                          static_cast<std::uint16_t>(piece.inkEnd)};
      allShort_ = allShort_ && piece.text.size() <= kShortPiece;
      longest_ = std::max(longest_, piece.text.size());
      bytes_.append(piece.text);
    }
  }
  bytes_.append(kShortPiece, '\0');
}

namespace {

// Copies the pieces one after another from `at` on and returns where they end; with kFixed, each
// as exactly kShortPiece bytes, which the next piece or the room after the row covers.
template <bool kFixed, typename Number>
std::size_t CopyPieces(char* out, std::size_t at, const PieceBlock& block,
                       const PieceBlock::Place* places, std::span<const Number> word) {
  const char* const from = block.bytes();
  for (const Number glyph : word) {
    const PieceBlock::Place& place = places[glyph];
    std::memcpy(out + at, from + place.offset, kFixed ? PieceBlock::kShortPiece : place.size);
    at += place.size;
  }
  return at;
}

// Copies the pieces into the room in runs of as many glyphs as surely fit in what is left of
// kRowPart bytes, giving the sink each part once no further glyph surely fits; the last piece is
// cut after its ink and ends the row.
template <bool kFixed, typename Number>
void StreamPieces(char* room, const PieceBlock& block, const PieceBlock::Place* places,
                  std::span<const Number> word, const RowPartSink& sink) {
  const std::size_t longest = std::max<std::size_t>(block.LongestPiece(), 1);
  std::span<const Number> left = word.first(word.size() - 1);
  std::size_t at = 0;
  while (!left.empty()) {
    const std::size_t fit = (PieceRow::kRowPart - at) / longest;
    if (fit == 0) {
      sink(std::string_view(room, at), false);
      at = 0;
      continue;
    }
    const std::size_t run = std::min(fit, left.size());
    at = CopyPieces<kFixed>(room, at, block, places, left.first(run));
    left = left.subspan(run);
  }
  const PieceBlock::Place& last = places[word.back()];
  std::memcpy(room + at, block.bytes() + last.offset, last.inkEnd);
  sink(std::string_view(room, at + last.inkEnd), true);
}

}  // namespace

char* PieceRow::Room(std::size_t bytes) {
  if (roomSize_ < bytes + PieceBlock::kShortPiece) {
    roomSize_ = bytes + PieceBlock::kShortPiece;
    // Left uninitialised, as the fill writes every byte it keeps; the web build's library has no
    // make_unique_for_overwrite.
    room_.reset(new char[roomSize_]);
  }
  return room_.get();
}

void PieceRow::StreamRow(const PieceBlock& block, const GlyphNumbers& numbers, std::size_t y,
                         const RowPartSink& sink) {
  std::visit(
      [&](const auto& list) {
        using Number = typename std::decay_t<decltype(list)>::value_type;
        const PieceBlock::Place* const places = block.Row(y);
        std::size_t inked = list.size();
        while (inked > 0 && places[list[inked - 1]].inkEnd == 0) --inked;
        if (inked == 0) return;
        const std::span<const Number> word(list.data(), inked);
        char* const room =
            Room(std::min(kRowPart, block.LongestPiece() * (inked - 1)) + block.LongestPiece());
        if (block.AllShort()) {
          StreamPieces<true>(room, block, places, word, sink);
        } else {
          StreamPieces<false>(room, block, places, word, sink);
        }
      },
      numbers);
}

void PieceRow::FillRow(const PieceBlock& block, const GlyphNumbers& numbers, std::size_t y,
                       std::size_t bytes) {
  char* const room = Room(bytes);
  filled_ = true;
  const PieceBlock::Place* const places = block.Row(y);
  std::visit(
      [&](const auto& list) {
        using Number = typename std::decay_t<decltype(list)>::value_type;
        const std::span<const Number> word(list);
        std::size_t at = block.AllShort() ? CopyPieces<true>(room, 0, block, places, word)
                                          : CopyPieces<false>(room, 0, block, places, word);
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
      },
      numbers);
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

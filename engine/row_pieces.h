// Rows assembled from ready-made pieces of text, trimmed after their last ink and handed over.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/glyph_numbers.h"
#include "engine/inscription.h"
#include "engine/style_drawing.h"

namespace inscriber {
inline namespace engine {

// A glyph's share of one row: its text, and where its last ink ends in it (0 for none).
struct RowPiece {
  std::string text;
  std::size_t inkEnd = 0;
};

// Every glyph's pieces laid out in one block, glyph by glyph and row by row, with room after the
// last, so that a short piece is copied as one fixed-size move instead of a call per piece.
class PieceBlock {
 public:
  // A piece of at most this many bytes is copied as exactly this many; the row makes room for it.
  static constexpr std::size_t kShortPiece = 32;
  // Eight bytes, so that a row's places are found by one scaled index. A piece is a row of at
  // most 64 cells of at most 32 bytes each, well within 16 bits.
  struct Place {
    std::uint32_t offset = 0;
    std::uint16_t size = 0;
    std::uint16_t inkEnd = 0;  // 0: no ink
  };

  PieceBlock() = default;
  // The pieces of each glyph, `height` rows each; a glyph without pieces has empty ones.
  PieceBlock(const std::vector<std::vector<RowPiece>>& pieces, std::size_t height);

  // The places of row y's pieces, by glyph.
  const Place* Row(std::size_t y) const { return places_.data() + y * glyphCount_; }
  const char* bytes() const { return bytes_.data(); }
  // Whether every piece is short enough to be copied as one fixed-size move.
  bool AllShort() const { return allShort_; }
  // The size of the longest piece.
  std::size_t LongestPiece() const { return longest_; }

 private:
  std::string bytes_;
  std::vector<Place> places_;  // row by row, glyph by glyph
  std::size_t glyphCount_ = 0;
  bool allShort_ = true;
  std::size_t longest_ = 0;
};

// A row being built: the text so far and where the ink ends in it (0 for none yet).
class PieceRow {
 public:
  void reserve(std::size_t bytes) { text_.reserve(bytes); }
  void clear() {
    text_.clear();
    inkEnd_ = 0;
    filled_ = false;
  }
  void append(std::string_view text, std::size_t inkEnd) {
    if (inkEnd != 0) inkEnd_ = text_.size() + inkEnd;
    text_.append(text);
  }
  void append(const RowPiece& piece) { append(piece.text, piece.inkEnd); }
  // The row made anew of row y of each glyph of the word, copied from the block in one pass;
  // `bytes` is at least the sum of their sizes. The room it takes is kept for the next row, so
  // that a row is never cleared byte by byte; append nothing after it.
  void FillRow(const PieceBlock& block, const GlyphNumbers& word, std::size_t y, std::size_t bytes);

  // Row y of each glyph of the word, cut after its last ink, given to the sink in parts of about
  // kRowPart bytes made in room that is reused from part to part, so that a long row is never held
  // whole and its bytes stay in the cache; a row without ink gives nothing.
  static constexpr std::size_t kRowPart = kRowPartBytes;
  void StreamRow(const PieceBlock& block, const GlyphNumbers& word, std::size_t y,
                 const RowPartSink& sink);

  // Cuts the trailing blanks and gives the row to the sink, written for the page with its spaces
  // and markup characters as references when the style's strings may hold them; a row without
  // ink is dropped.
  void HandOver(bool escapeForPage, const RowSink& sink);

 private:
  // Room for at least `bytes` and one fixed-size move after them.
  char* Room(std::size_t bytes);

  std::string text_;
  // FillRow's rows, in room that is never cleared, so that only the bytes written are touched.
  std::unique_ptr<char[]> room_;
  std::size_t roomSize_ = 0;
  bool filled_ = false;
  std::string page_;
  std::size_t inkEnd_ = 0;
};

}  // namespace engine
}  // namespace inscriber

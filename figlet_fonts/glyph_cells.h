// The rows of the glyphs one word uses, decoded from the font's text once per render, with the
// spaces that start each row counted once, for the layout to read without walking the rows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "figlet_fonts/figlet_font.h"

namespace inscriber::figlet {

class GlyphCells {
 public:
  // Decodes each distinct glyph of `glyphs` once; `slots` receives, for each glyph of `glyphs`
  // in order, its place here.
  GlyphCells(const FigletFont& font, std::span<const std::size_t> glyphs,
             std::vector<std::size_t>& slots);

  std::size_t SlotCount() const { return height_ == 0 ? 0 : rows_.size() / height_; }
  std::u32string_view Row(std::size_t slot, std::size_t y) const {
    const CellSpan& row = rows_[slot * height_ + y];
    return std::u32string_view(cells_).substr(row.start, row.length);
  }
  // Whether every cell is ASCII; the rows can then also be read a byte a cell.
  bool AllAscii() const { return asciiCells_.size() == cells_.size(); }
  std::u8string_view AsciiRow(std::size_t slot, std::size_t y) const {
    const CellSpan& row = rows_[slot * height_ + y];
    return std::u8string_view(asciiCells_).substr(row.start, row.length);
  }
  // The spaces before the row's first other character (all of a blank row).
  std::size_t LeadingSpaces(std::size_t slot, std::size_t y) const {
    return rows_[slot * height_ + y].leading;
  }

 private:
  struct CellSpan {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    std::uint32_t leading = 0;
  };
  void Decode(const FigletFont& font, std::size_t glyph);

  std::size_t height_;
  std::u32string cells_;
  std::u8string asciiCells_;    // the cells a byte each, when all are ASCII, else empty
  std::vector<CellSpan> rows_;  // slot * height + y
};

}  // namespace inscriber::figlet

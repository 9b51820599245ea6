// Decodes the glyphs a word uses and counts the spaces that start their rows.
#include "figlet_fonts/glyph_cells.h"

#include <algorithm>

namespace inscriber::figlet {

GlyphCells::GlyphCells(const FigletFont& font, std::span<const std::size_t> glyphs,
                       std::vector<std::size_t>& slots)
    : height_(font.height) {
  // Indexed by the font's glyph number, so every entry of `glyphs` must be below GlyphCount().
  std::vector<std::uint32_t> slotOf(font.GlyphCount(), 0);  // 0: not decoded yet, else slot + 1
  slots.clear();
  slots.reserve(glyphs.size());
  for (const std::size_t glyph : glyphs) {
    if (slotOf[glyph] == 0) {
      Decode(font, glyph);
      // Decode has just added the glyph's rows, so the count is already its slot plus one. Glyphs
      // 5, 9, 5 give the slots 0, 1, 0.
      slotOf[glyph] = static_cast<std::uint32_t>(SlotCount());
    }
    slots.push_back(slotOf[glyph] - 1);
  }
  // One cell outside ASCII leaves the byte copy empty for the whole word.
  if (std::all_of(cells_.begin(), cells_.end(), [](char32_t c) { return c < 0x80; })) {
    asciiCells_.resize(cells_.size());
    std::transform(cells_.begin(), cells_.end(), asciiCells_.begin(),
                   [](char32_t c) { return static_cast<char8_t>(c); });
  }
}

void GlyphCells::Decode(const FigletFont& font, std::size_t glyph) {
  for (std::size_t y = 0; y < height_; ++y) {
    // Rows are kept as offsets, since `cells_` may move in memory as it grows.
    const std::size_t start = cells_.size();
    font.AppendRow(glyph, y, cells_);
    const std::u32string_view cells = std::u32string_view(cells_).substr(start);
    const std::size_t first = cells.find_first_not_of(U' ');
    CellSpan row;
    row.start = static_cast<std::uint32_t>(start);
    row.length = static_cast<std::uint32_t>(cells.size());
    // For the row "  /_" this is 2 of 4 cells.
    row.leading = static_cast<std::uint32_t>(first == cells.npos ? cells.size() : first);
    rows_.push_back(row);
  }
}

}  // namespace inscriber::figlet

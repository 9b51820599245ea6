// Packs a style file's glyph rows into bit masks and indexes them by character, or takes a built-in
// style's ready masks.
#include "engine/glyph_bitmaps.h"

#include <algorithm>

namespace inscriber {
// Both constructors fill the same three stores: widths per glyph, row masks laid end to end, and
// character and glyph number pairs sorted by character. IndexCommonCharacters must run last,
// because it copies the low part of the finished index into a direct table.
inline namespace engine {

GlyphBitmaps::GlyphBitmaps(const StyleFile& file) : height_(file.height) {
  for (const StyleGlyph& glyph : file.glyphs) {
    const auto number = static_cast<std::uint32_t>(widths_.size());
    // The first row sets the width, so a glyph needs at least one row.
    widths_.push_back(static_cast<std::uint8_t>(glyph.rows.front().size()));
    for (const std::string& text : glyph.rows) {
      std::uint64_t mask = 0;
      for (std::size_t x = 0; x < text.size(); ++x) {
        // "#.##" becomes 1 + 4 + 8 = 13; the 64-bit one keeps shifts past column 31 valid.
        if (text[x] == '#') mask |= std::uint64_t{1} << x;
      }
      rows_.push_back(mask);
    }
    for (const char32_t character : glyph.characters) index_.emplace_back(character, number);
  }
  std::sort(index_.begin(), index_.end());
  IndexCommonCharacters();
}

GlyphBitmaps::GlyphBitmaps(const CompiledStyle& style)
    : height_(style.height),
      widths_(style.widths.begin(), style.widths.end()),
      rows_(style.rows.begin(), style.rows.end()) {
  index_.reserve(style.characters.size());
  // No sort here: the compiled characters are already in the order FindRare's binary search needs.
  for (std::size_t i = 0; i < style.characters.size(); ++i) {
    index_.emplace_back(style.characters[i], style.glyphs[i]);
  }
  IndexCommonCharacters();
}

void GlyphBitmaps::IndexCommonCharacters() {
  common_.assign(kCommonEnd, kNoGlyph);
  for (const auto& [character, glyph] : index_) {
    if (character < kCommonEnd) common_[character] = glyph;
  }
}

std::uint32_t GlyphBitmaps::FindRare(char32_t character) const {
  const auto found = std::lower_bound(
      index_.begin(), index_.end(), character,
      [](const std::pair<char32_t, std::uint32_t>& entry, char32_t c) { return entry.first < c; });
  // The search stops at the first entry not below the character, which may be a different one.
  return found == index_.end() || found->first != character ? kNoGlyph : found->second;
}

}  // namespace engine
}  // namespace inscriber

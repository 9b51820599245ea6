// A style file's pixel glyphs in compact form: one 64-bit mask per row, found by character.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/font_styles_data.h"
#include "engine/style_file.h"

namespace inscriber {
inline namespace engine {

class GlyphBitmaps {
 public:
  // The glyphs of a file drawn in cells, outline or braille (rows of '#' and '.').
  explicit GlyphBitmaps(const StyleFile& file);
  // The glyphs of a built-in font style.
  explicit GlyphBitmaps(const CompiledStyle& style);

  std::size_t Height() const { return height_; }
  std::size_t GlyphCount() const { return widths_.size(); }
  std::size_t Width(std::size_t glyph) const { return widths_[glyph]; }
  // Bit x of a row is the cell in column x, set for ink.
  std::uint64_t Row(std::size_t glyph, std::size_t y) const { return rows_[glyph * height_ + y]; }
  bool Ink(std::size_t glyph, std::size_t x, std::size_t y) const {
    return (Row(glyph, y) >> x) & 1u;
  }

  // Glyph numbers are 32-bit: a file of 1 MiB holds more glyphs than 16 bits can number.
  static constexpr std::uint32_t kNoGlyph = 0xFFFFFFFF;
  // The glyph of a character, or kNoGlyph for a character the style does not draw; inline for the
  // common characters, which nearly every letter of a word is. A plain number rather than an
  // optional, so that a loop over a long word keeps it in a register.
  std::uint32_t GlyphOf(char32_t character) const {
    return character < kCommonEnd ? common_[character] : FindRare(character);
  }
  std::optional<std::size_t> find(char32_t character) const {
    const std::uint32_t glyph = GlyphOf(character);
    return glyph == kNoGlyph ? std::nullopt : std::optional<std::size_t>(glyph);
  }
  bool Draws(char32_t character) const { return GlyphOf(character) != kNoGlyph; }

 private:
  std::size_t height_;
  std::vector<std::uint8_t> widths_;
  std::vector<std::uint64_t> rows_;
  void IndexCommonCharacters();
  std::uint32_t FindRare(char32_t character) const;

  std::vector<std::pair<char32_t, std::uint32_t>> index_;  // sorted by character
  // The glyphs of the characters below U+0530 (Latin, Cyrillic), looked up directly: nearly every
  // letter of a word; kNoGlyph where the style has none.
  static constexpr char32_t kCommonEnd = 0x0530;
  std::vector<std::uint32_t> common_;
};

}  // namespace engine
}  // namespace inscriber

// The font styles as the program carries them: each style file's header and its glyphs, one bit
// mask per row, made from engine/styles/ by tools/style_generator/compile_styles.py.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/style_file.h"

namespace inscriber {

struct CompiledStyle {
  std::string_view id;
  std::string_view name;
  std::string_view description;
  DrawMode draw;
  std::string_view ink;    // empty: the default
  std::string_view blank;  // empty: the default
  LineKind lineKind;
  std::size_t stretch;
  std::size_t height;
  std::span<const char32_t> characters;   // sorted
  std::span<const std::uint16_t> glyphs;  // the glyph of each character
  std::span<const std::uint8_t> widths;   // per glyph
  std::span<const std::uint16_t> rows;    // height per glyph; bit x is column x, set for ink
  std::string_view notice;  // the file's comment lines: where its glyphs come from, their licence
};

// In list order, as engine/styles/font_styles.list names them.
std::span<const CompiledStyle> CompiledFontStyles();

}  // namespace inscriber

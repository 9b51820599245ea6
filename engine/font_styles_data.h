// The built-in styles as the program carries them, compiled at build time from engine/styles/ by
// tools/style_generator/compile_styles.py: glyph rows as bit masks, the Old style's rows as text.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/old_style_font.h"
#include "engine/style_file.h"

namespace inscriber {
inline namespace engine {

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

// A style file drawn as text: the Old style's inner or final forms.
struct CompiledTextStyle {
  std::string_view id;
  std::string_view name;
  std::string_view description;
  std::span<const OldStyleGlyph> glyphs;  // in the order they are written
};

// A classic style file's text up to its first glyph: the magic line, the comments and the header.
struct CompiledStyleHeader {
  std::string_view fileName;  // "standard.style"
  std::string_view text;
};

// In list order, as engine/styles/font_styles.list names them.
std::span<const CompiledStyle> CompiledFontStyles();

// standard.style, glyphs in the order they are written.
const CompiledStyle& CompiledStandardStyle();

// old.style and old-final.style.
const CompiledTextStyle& CompiledOldInnerStyle();
const CompiledTextStyle& CompiledOldFinalStyle();

// The headers of standard.style, old.style and old-final.style.
std::span<const CompiledStyleHeader> CompiledStyleHeaders();

}  // namespace engine
}  // namespace inscriber

// The Old style's inner and final fonts, as compiled from old.style and old-final.style.
#include "font_styles_data.h"
#include "old_style_font.h"

namespace inscription {

std::span<const OldStyleGlyph> OldStyleInnerGlyphs() {
  return CompiledOldInnerStyle().glyphs;
}

std::span<const OldStyleGlyph> OldStyleFinalGlyphs() {
  return CompiledOldFinalStyle().glyphs;
}

}  // namespace inscription

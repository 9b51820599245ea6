// The Old style's inner and final fonts, as compiled from old.style and old-final.style.
#include "engine/font_styles_data.h"
#include "engine/old_style_font.h"

namespace inscriber {
inline namespace engine {

std::span<const OldStyleGlyph> OldStyleInnerGlyphs() {
  return CompiledOldInnerStyle().glyphs;
}

std::span<const OldStyleGlyph> OldStyleFinalGlyphs() {
  return CompiledOldFinalStyle().glyphs;
}

}  // namespace engine
}  // namespace inscriber

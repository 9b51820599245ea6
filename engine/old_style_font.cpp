// Lookup and admission for the Old style's fonts.
#include "engine/old_style_font.h"

#include "engine/glyph_index.h"

namespace inscriber {
inline namespace engine {

const OldStyleGlyph* FindOldStyleInnerGlyph(LetterCode code) {
  static const auto index = IndexGlyphsByLetterCode(OldStyleInnerGlyphs());
  return index[code];
}

const OldStyleGlyph* FindOldStyleFinalGlyph(LetterCode code) {
  static const auto index = IndexGlyphsByLetterCode(OldStyleFinalGlyphs());
  return index[code];
}

bool IsOldStyleChar(LetterCode code) {
  return (code >= 48 && code <= 57) || code == 168 || code == 184 || code >= 192;
}

}  // namespace engine
}  // namespace inscriber

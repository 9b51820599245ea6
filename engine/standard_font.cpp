// Lookup and admission for the Standard font.
#include "engine/standard_font.h"

#include "engine/glyph_index.h"

namespace inscriber {
inline namespace engine {

const StandardGlyph* FindStandardGlyph(LetterCode code) {
  static const auto index = IndexGlyphsByLetterCode(StandardFontGlyphs());
  return index[code];
}

bool IsStandardChar(LetterCode code) {
  return code == 32 || (code >= 48 && code <= 57) || code == 168 || code == 184 || code >= 192;
}

}  // namespace engine
}  // namespace inscriber

// Lookup and admission for the Standard font.
#include "standard_font.h"

#include "glyph_index.h"

namespace inscription {

const StandardGlyph* FindStandardGlyph(LetterCode code) {
  static const auto index = IndexGlyphsByLetterCode(StandardFontGlyphs());
  return index[code];
}

bool IsStandardChar(LetterCode code) {
  return code == 32 || (code >= 48 && code <= 57) || code == 168 || code == 184 || code >= 192;
}

}  // namespace inscription

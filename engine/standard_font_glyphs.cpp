// The Standard font, read from standard.style: its "#" cells become "S" and its "." cells "`".
#include <deque>
#include <string>
#include <vector>

#include "engine/embedded_style_files.h"
#include "engine/standard_font.h"
#include "engine/unicode_text.h"

namespace inscriber {
inline namespace engine {
namespace {

struct StandardTable {
  std::deque<std::string> text;  // the letters and rows the glyphs view
  std::vector<StandardGlyph> glyphs;
};

StandardTable ReadStandardTable() {
  StandardTable table;
  for (const StyleGlyph& source : ReadEmbeddedStyleFile("standard.style").glyphs) {
    StandardGlyph glyph;
    glyph.letters = table.text.emplace_back(EncodeUtf8(source.characters));
    for (std::size_t i = 0; i < kStandardRowCount; ++i) {
      std::string& row = table.text.emplace_back(source.rows.at(i));
      for (char& cell : row) cell = cell == '#' ? kInkCell : kBlankCell;
      glyph.rows[i] = row;
    }
    table.glyphs.push_back(glyph);
  }
  return table;
}

}  // namespace

std::span<const StandardGlyph> StandardFontGlyphs() {
  static const StandardTable table = ReadStandardTable();
  return table.glyphs;
}

}  // namespace engine
}  // namespace inscriber

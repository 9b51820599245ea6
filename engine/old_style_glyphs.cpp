// The Old style's inner and final fonts, read from old.style and old-final.style.
#include <deque>
#include <string>
#include <vector>

#include "engine/embedded_style_files.h"
#include "engine/old_style_font.h"
#include "engine/unicode_text.h"

namespace inscriber {
namespace {

struct OldStyleTable {
  std::deque<std::string> text;  // the letters and rows the glyphs view
  std::vector<OldStyleGlyph> glyphs;
};

OldStyleTable ReadOldStyleTable(std::string_view fileName) {
  OldStyleTable table;
  for (const StyleGlyph& source : ReadEmbeddedStyleFile(fileName).glyphs) {
    OldStyleGlyph glyph;
    glyph.letters = table.text.emplace_back(EncodeUtf8(source.characters));
    for (std::size_t i = 0; i < kOldStyleRowCount; ++i) {
      glyph.rows[i] = table.text.emplace_back(source.rows.at(i));
    }
    table.glyphs.push_back(glyph);
  }
  return table;
}

}  // namespace

std::span<const OldStyleGlyph> OldStyleInnerGlyphs() {
  static const OldStyleTable table = ReadOldStyleTable("old.style");
  return table.glyphs;
}

std::span<const OldStyleGlyph> OldStyleFinalGlyphs() {
  static const OldStyleTable table = ReadOldStyleTable("old-final.style");
  return table.glyphs;
}

}  // namespace inscriber

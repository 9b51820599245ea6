// Gives the classic style files back as StyleFiles, made from their compiled tables.
#include "engine/embedded_style_files.h"

#include <stdexcept>
#include <string>

#include "engine/font_styles_data.h"
#include "engine/unicode_text.h"

namespace inscriber {
// Rebuilds StyleFile objects from compiled tables. ReadEmbeddedStyleFile matches the file name,
// and an overload of FromCompiled expands the table: bit masks become rows of '#' and '.', while
// text rows are copied as they are. Each result is a function-local static, built on its first
// request and shared by reference from then on. Names that match nothing end in NotBuiltIn, which
// throws.
inline namespace engine {
namespace {

// A style drawn in cells: every glyph's rows of '#' and '.', with the characters it draws.
StyleFile FromCompiled(const CompiledStyle& compiled) {
  StyleFile file;
  file.id = compiled.id;
  file.name = compiled.name;
  file.description = compiled.description;
  file.draw = compiled.draw;
  // Empty means the default, so the field keeps its initial state instead of receiving an empty
  // string.
  if (!compiled.ink.empty()) file.ink = std::string(compiled.ink);
  if (!compiled.blank.empty()) file.blank = std::string(compiled.blank);
  file.lineKind = compiled.lineKind;
  file.stretch = compiled.stretch;
  file.height = compiled.height;
  // The glyphs must exist before the next loop, which reaches them by number.
  file.glyphs.resize(compiled.widths.size());
  for (std::size_t i = 0; i < compiled.characters.size(); ++i) {
    file.glyphs[compiled.glyphs[i]].characters.push_back(compiled.characters[i]);
  }
  for (std::size_t g = 0; g < file.glyphs.size(); ++g) {
    for (std::size_t y = 0; y < compiled.height; ++y) {
      // Rows lie glyph after glyph: at height 5, row 2 of glyph 3 is entry 17.
      const unsigned mask = compiled.rows[g * compiled.height + y];
      std::string row;
      // Bit 0 is the leftmost column: mask 5 at width 4 gives "#.#.".
      for (std::size_t x = 0; x < compiled.widths[g]; ++x) row += ((mask >> x) & 1u) ? '#' : '.';
      file.glyphs[g].rows.push_back(std::move(row));
    }
  }
  return file;
}

// A style drawn as text: its rows as written.
StyleFile FromCompiled(const CompiledTextStyle& compiled) {
  StyleFile file;
  file.id = compiled.id;
  file.name = compiled.name;
  file.description = compiled.description;
  file.draw = DrawMode::kText;
  file.height = kOldStyleRowCount;
  for (const OldStyleGlyph& glyph : compiled.glyphs) {
    StyleGlyph& made = file.glyphs.emplace_back();
    made.characters = DecodeUtf8(glyph.letters).text;
    made.rows.assign(glyph.rows.begin(), glyph.rows.end());
  }
  return file;
}

// Being noreturn lets the lookups below end here without returning a value.
[[noreturn]] void NotBuiltIn(std::string_view fileName) {
  throw std::logic_error("style file " + std::string(fileName) + " is not built in");
}

}  // namespace

std::string_view EmbeddedStyleFileText(std::string_view fileName) {
  for (const CompiledStyleHeader& header : CompiledStyleHeaders()) {
    if (header.fileName == fileName) return header.text;
  }
  NotBuiltIn(fileName);
}

const StyleFile& ReadEmbeddedStyleFile(std::string_view fileName) {
  if (fileName == "standard.style") {
    static const StyleFile standard = FromCompiled(CompiledStandardStyle());
    return standard;
  }
  if (fileName == "old.style") {
    static const StyleFile inner = FromCompiled(CompiledOldInnerStyle());
    return inner;
  }
  if (fileName == "old-final.style") {
    static const StyleFile finalForms = FromCompiled(CompiledOldFinalStyle());
    return finalForms;
  }
  NotBuiltIn(fileName);
}

}  // namespace engine
}  // namespace inscriber

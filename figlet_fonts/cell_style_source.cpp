// Gathers a built-in cell style's glyphs: the Standard style from its embedded file, the font
// styles from their compact form.
#include "figlet_fonts/cell_style_source.h"

#include <algorithm>

#include "engine/embedded_style_files.h"
#include "engine/font_styles_data.h"
#include "engine/style_file.h"

namespace inscriber::figlet {
namespace {

// Brings built-in styles from two storage forms into one CellStyleSource of '#' and '.' rows.
// BuiltInCellStyle tries the embedded standard file first, then the compiled table, and answers
// with either a source or a message saying why there is none. FromFile and FromCompiled do the
// conversion, and both fall back to the default ink and blank here when a style names none.
constexpr std::string_view kDefaultInk = "lll";
constexpr std::string_view kDefaultBlank = "`";

std::vector<std::string> SplitNotice(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    // With no newline left, find gives npos and min turns it into the rest of the text. A final
    // newline adds no empty line: "a\n\nb\n" gives "a", "" and "b".
    const std::size_t end = std::min(text.find('\n'), text.size());
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// The comment lines before a style file's first glyph, without their semicolon.
std::vector<std::string> LeadingComments(std::string_view text) {
  std::vector<std::string> comments;
  for (const std::string& line : SplitNotice(text)) {
    if (line.starts_with("glyph")) break;
    if (!line.starts_with(';')) continue;
    std::string_view comment = std::string_view(line).substr(1);
    // Drops the spaces after the semicolon. For a comment of nothing but spaces, find_first_not_of
    // gives npos, and min keeps remove_prefix within the text.
    comment.remove_prefix(std::min(comment.find_first_not_of(' '), comment.size()));
    comments.emplace_back(comment);
  }
  return comments;
}

CellStyleSource FromFile(const StyleFile& file, std::string_view text) {
  CellStyleSource source{file.id,
                         file.name,
                         file.description,
                         LeadingComments(text),
                         file.ink.value_or(std::string(kDefaultInk)),
                         file.blank.value_or(std::string(kDefaultBlank)),
                         file.height,
                         {}};
  // A glyph listed for several characters is copied once for each of them.
  for (const StyleGlyph& glyph : file.glyphs) {
    for (const char32_t c : glyph.characters) source.glyphs.push_back({c, glyph.rows});
  }
  // The file may list its glyphs in any order, while CellStyleSource promises ascending
  // characters.
  std::sort(source.glyphs.begin(), source.glyphs.end(),
            [](const CellGlyph& a, const CellGlyph& b) { return a.character < b.character; });
  return source;
}

CellStyleSource FromCompiled(const CompiledStyle& style) {
  CellStyleSource source{std::string(style.id),
                         std::string(style.name),
                         std::string(style.description),
                         SplitNotice(style.notice),
                         std::string(style.ink.empty() ? kDefaultInk : style.ink),
                         std::string(style.blank.empty() ? kDefaultBlank : style.blank),
                         style.height,
                         {}};
  // characters and glyphs run in parallel: entry i of glyphs is the index of the drawing for
  // character i. Nothing is sorted here, so the table's characters must already ascend.
  for (std::size_t i = 0; i < style.characters.size(); ++i) {
    const std::size_t glyph = style.glyphs[i];
    CellGlyph cells{style.characters[i], {}};
    for (std::size_t y = 0; y < style.height; ++y) {
      // The rows of the glyphs lie end to end, height entries each: with height 7, row 3 of glyph
      // 2 is entry 2 * 7 + 3 = 17.
      const unsigned mask = style.rows[glyph * style.height + y];
      std::string row;
      // The lowest bit is the leftmost cell: mask 5 at width 4 gives "#.#.".
      for (std::size_t x = 0; x < style.widths[glyph]; ++x) row += ((mask >> x) & 1u) ? '#' : '.';
      cells.rows.push_back(std::move(row));
    }
    source.glyphs.push_back(std::move(cells));
  }
  return source;
}

}  // namespace

CellStyleLookup BuiltInCellStyle(std::string_view id) {
  const StyleFile& standard = ReadEmbeddedStyleFile("standard.style");
  if (id == standard.id) {
    return {FromFile(standard, EmbeddedStyleFileText("standard.style")), {}};
  }
  for (const CompiledStyle& style : CompiledFontStyles()) {
    if (style.id != id) continue;
    if (style.draw != DrawMode::kCells) {
      return {std::nullopt, "the " + std::string(id) +
                                " style is drawn as an outline, whose lines join across letters; "
                                "only styles drawn in cells are exported as fonts"};
    }
    return {FromCompiled(style), {}};
  }
  // Reached when neither source above has the id, so this style gets its own reason instead of
  // being called unknown.
  if (id == "old") {
    return {std::nullopt,
            "the old style's letters change with their place in the word; only styles drawn in "
            "cells are exported as fonts"};
  }
  return {std::nullopt, "there is no built-in style '" + std::string(id) + "' to export"};
}

}  // namespace inscriber::figlet

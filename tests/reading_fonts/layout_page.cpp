// Writes a page that lays every built-in style's rows out in every reading font, each row one text
// as a post holds it, with the lengths of its cells and the drift the engine computed beside it;
// the page's script measures the same drift from where Chromium put each cell's characters and
// writes "ok" or "FAIL" lines into #report.
//   usage: reading_font_layout_page WORD > page.html
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "engine/admission.h"
#include "engine/unicode_text.h"
#include "reading_fonts/style_shape.h"

namespace {

using inscriber::reading::ReadingFont;

// Where Debian's packages put each face of the advance table.
const std::map<std::string_view, std::string_view> kFaceFiles = {
    {"tahoma", "/usr/share/wine/fonts/tahoma.ttf"},
    {"roboto", "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf"},
    {"open-sans", "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf"},
    {"liberation-sans", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
    {"dejavu-sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"noto-sans", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"},
    {"noto-sans-symbols-2", "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf"},
    {"noto-color-emoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"},
};

// Each character comes out as one reference or as its own UTF-8 bytes, so the browser parses the
// row back to exactly the same characters. The script needs that, since it finds cells by counting
// offsets in the row's text: "a&b" is written as "a&amp;b" but still counts as three.
std::string Escaped(std::u32string_view text) {
  std::string html;
  for (char32_t character : text) {
    switch (character) {
      case U'<':
        html += "&lt;";
        break;
      case U'>':
        html += "&gt;";
        break;
      case U'&':
        html += "&amp;";
        break;
      case U' ':
        html += "&#32;";
        break;
      default:
        inscriber::AppendUtf8(html, character);
    }
  }
  return html;
}

// Offsets of a DOM range count UTF-16 units, not characters, and one above U+FFFF takes a
// surrogate pair. U+1F600 followed by "a" therefore has length 3.
std::size_t Utf16Length(std::u32string_view text) {
  std::size_t units = 0;
  for (char32_t character : text) units += character > 0xFFFF ? 2 : 1;
  return units;
}

// The faces keep their order, so the browser takes a character from the first one that has it. The
// "r-" prefix must match the @font-face names that main writes. The names stand in double quotes
// because WriteBlock puts the result in a single-quoted attribute.
std::string FontStyle(const ReadingFont& font) {
  std::string families;
  for (std::string_view face : font.faces) {
    families += (families.empty() ? "\"r-" : ", \"r-") + std::string(face) + "\"";
  }
  // The fixed text takes 31 characters and %g at most 13 for each number, so 96 bytes leave room
  // to spare.
  char size[96];
  std::snprintf(size, sizeof size, "font-size:%gpx;letter-spacing:%gpx;", font.sizePx,
                font.letterSpacingPx);
  return "font-family:" + families + ";" + size;
}

// The drift, the ink and blank, and the rows must all come from the same style, word and default
// options; otherwise the script would compare the engine's figure with a different layout.
void WriteBlock(const inscriber::Style& style, const ReadingFont& font,
                const inscriber::AdmittedWord& cleaned) {
  const auto drift = inscriber::reading::StyleDrift(style, font, cleaned.text);
  const std::u32string ink = inscriber::reading::CellInk(style, {});
  const std::u32string blank = inscriber::reading::CellBlank(style, {});
  std::cout << "<div class=block data-name=\"" << style.name << " in " << font.id
            << "\" data-engine=\"" << drift.cells << "\" style='" << FontStyle(font) << "'>\n";
  inscriber::RenderRows(style, cleaned, {}, [&](std::string_view, std::string_view row) {
    const std::u32string characters = inscriber::DecodeUtf8(row).text;
    std::string lengths;
    // Cells are cut in characters but their lengths are written in UTF-16 units: "lll`lll``" with
    // ink "lll" and blank "`" gives "3,1,3,1,1".
    for (auto cell : inscriber::reading::CutIntoCells(characters, ink, blank)) {
      if (!lengths.empty()) lengths += ',';
      lengths += std::to_string(Utf16Length(cell));
    }
    // No white space goes inside the div, since the script takes its first child as the row's text
    // and counts from offset 0.
    std::cout << "<div class=row data-cells=\"" << lengths << "\">" << Escaped(characters)
              << "</div>\n";
  });
  std::cout << "</div>\n";
}

// For each column the script keeps the lowest and highest left edge over the rows, measured from
// the row's own left. The widest spread is divided by the mean cell width: edges at 10 and 12 px
// with cells of 8 px give 0.25, which passes against an engine value of 0.3 and fails against 0.4.
constexpr const char* kScript = R"(<script>
document.fonts.ready.then(() => {
  const lines = [];
  for (const block of document.querySelectorAll('.block')) {
    const low = [], high = [];
    let total = 0, count = 0;
    for (const row of block.querySelectorAll('.row')) {
      const text = row.firstChild;
      const origin = row.getBoundingClientRect().left;
      const range = document.createRange();
      let start = 0;
      row.dataset.cells.split(',').map(Number).forEach((length, column) => {
        range.setStart(text, start);
        range.setEnd(text, start + length);
        start += length;
        const left = range.getBoundingClientRect().left - origin;
        low[column] = Math.min(low[column] ?? left, left);
        high[column] = Math.max(high[column] ?? left, left);
        count += 1;
      });
      range.setStart(text, 0);
      range.setEnd(text, start);
      total += range.getBoundingClientRect().width;
    }
    let widest = 0;
    low.forEach((value, column) => { widest = Math.max(widest, high[column] - value); });
    const chromium = widest / (total / count);
    const engine = Number(block.dataset.engine);
    const verdict = Math.abs(chromium - engine) <= 0.1 ? 'ok' : 'FAIL';
    lines.push(`${verdict} ${block.dataset.name}: engine ${engine.toFixed(3)}, Chromium ${chromium.toFixed(3)}`);
  }
  document.getElementById('report').textContent = lines.join('\n');
});
</script>)";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: reading_font_layout_page WORD\n";
    return 2;
  }
  const std::u32string word = inscriber::DecodeUtf8(argv[1]).text;
  std::cout << "<!doctype html><meta charset=utf-8><style>\n";
  for (const auto& [face, file] : kFaceFiles) {
    std::cout << "@font-face { font-family: \"r-" << face << "\"; src: url(\"file://" << file
              << "\"); }\n";
  }
  // Without "pre" a long row could wrap and its later cells would start again at the left edge.
  // The report reads "pending" until the script has finished.
  std::cout << ".row { white-space: pre; line-height: 1; }\n.block { margin: 4px 0; }\n"
               "</style>\n<pre id=report>pending</pre>\n";
  for (const inscriber::Style& style : inscriber::BuiltInStyles()) {
    const inscriber::AdmittedWord cleaned = inscriber::AdmitLetters(word, style.admits);
    // A style that admits none of the word's letters gets no block, and so no line in the report.
    if (cleaned.text.empty()) continue;
    for (const ReadingFont& font : inscriber::reading::ReadingFonts()) {
      WriteBlock(style, font, cleaned);
    }
  }
  std::cout << kScript;
  return 0;
}

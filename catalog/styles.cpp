// The style table: the Standard style from its built-in file, the font styles from their compact
// form, and the Old style, whose glyphs are files but whose lead-in and choice of form are code.
#include "catalog/styles.h"

#include <stdexcept>
#include <vector>

#include "catalog/style_catalog.h"
#include "engine/embedded_style_files.h"
#include "engine/font_styles_data.h"
#include "engine/old_style_drawing.h"

namespace inscriber {
namespace {

Style StandardStyle() {
  StyleBuilding building = BuildStyle(ReadEmbeddedStyleFile("standard.style"));
  if (!building.style) throw std::logic_error("standard.style: " + building.error->message);
  building.style->seed = SeedStyle::kStandard;
  return std::move(*building.style);
}

Style OldStyle() {
  const StyleFile& header = ReadEmbeddedStyleFile("old.style");
  Style style{
      header.id,      header.name, header.description, {}, std::make_shared<OldStyleDrawing>(),
      SeedStyle::kOld};
  style.admits = [drawing = style.drawing.get()](char32_t c) { return drawing->admits(c); };
  return style;
}

// The windows need only these two, so the font styles are made on first use of the whole list.
const std::vector<Style>& ClassicStyles() {
  static const std::vector<Style> styles = {StandardStyle(), OldStyle()};
  return styles;
}

const std::vector<Style>& AllBuiltIn() {
  static const std::vector<Style> styles = [] {
    std::vector<Style> all = ClassicStyles();
    for (const CompiledStyle& compiled : CompiledFontStyles()) {
      all.push_back(BuildCompiledStyle(compiled));
    }
    return all;
  }();
  return styles;
}

}  // namespace

std::span<const Style> Styles() {
  return ClassicStyles();
}

std::span<const Style> BuiltInStyles() {
  return AllBuiltIn();
}

const Style* FindStyle(std::string_view name) {
  for (const Style& style : AllBuiltIn()) {
    if (style.name == name) return &style;
  }
  return nullptr;
}

void RenderRows(const Style& style, const AdmittedWord& word, const RenderOptions& options,
                const RowSink& sink) {
  style.drawing->RenderRows(word.text, options, sink);
}

RowsMeasure MeasureRows(const Style& style, const AdmittedWord& word,
                        const RenderOptions& options) {
  return style.drawing->MeasureRows(word.text, options);
}

Inscription Render(const Style& style, const AdmittedWord& word, const RenderOptions& options) {
  Inscription result;
  std::vector<std::string> characterRows;
  bool differ = false;
  // The clipboard rows are kept from the first row that differs from its page row on.
  RenderRows(style, word, options, [&](std::string_view pageRow, std::string_view clipboardRow) {
    result.pageRows.emplace_back(pageRow);
    if (!differ && pageRow != clipboardRow) {
      differ = true;
      characterRows.assign(result.pageRows.begin(), result.pageRows.end() - 1);
    }
    if (differ) characterRows.emplace_back(clipboardRow);
  });
  if (differ) result.characterRows = std::move(characterRows);
  return result;
}

RenderedWord RenderWord(const Style& style, std::u32string_view word,
                        const RenderOptions& options) {
  RenderedWord rendered;
  rendered.cleaned = AdmitLetters(word, style.admits);
  rendered.inscription = Render(style, rendered.cleaned, options);
  return rendered;
}

}  // namespace inscriber

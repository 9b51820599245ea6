// The style table: the Standard style and the font styles from their compiled tables, and the Old
// style, whose glyphs are tables but whose lead-in and choice of form are code. Each style is made
// on its first use, so that a command pays only for the one it draws.
#include "catalog/styles.h"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "catalog/style_catalog.h"
#include "engine/font_styles_data.h"
#include "engine/old_style_drawing.h"

namespace inscriber {
inline namespace catalog {
namespace {

Style OldStyle() {
  const CompiledTextStyle& header = CompiledOldInnerStyle();
  Style style{std::string(header.id),
              std::string(header.name),
              std::string(header.description),
              {},
              std::make_shared<OldStyleDrawing>(),
              SeedStyle::kOld};
  style.admits = [drawing = style.drawing.get()](char32_t c) { return drawing->Admits(c); };
  return style;
}

// The built-in styles in list order: the Standard style, the Old style, then the font styles.
constexpr std::size_t kClassicCount = 2;

std::size_t BuiltInCount() {
  return kClassicCount + CompiledFontStyles().size();
}

std::string_view BuiltInName(std::size_t index) {
  if (index == 0) return CompiledStandardStyle().id;
  if (index == 1) return CompiledOldInnerStyle().id;
  return CompiledFontStyles()[index - kClassicCount].id;
}

Style StandardStyle() {
  Style style = BuildCompiledStyle(CompiledStandardStyle());
  style.seed = SeedStyle::kStandard;
  return style;
}

Style MakeBuiltIn(std::size_t index) {
  if (index == 0) return StandardStyle();
  if (index == 1) return OldStyle();
  return BuildCompiledStyle(CompiledFontStyles()[index - kClassicCount]);
}

// One style, made once for the run on its first use from any thread.
const Style& BuiltInAt(std::size_t index) {
  struct Slot {
    std::once_flag made;
    std::optional<Style> style;
  };
  static const std::unique_ptr<Slot[]> slots = std::make_unique<Slot[]>(BuiltInCount());
  Slot& slot = slots[index];
  std::call_once(slot.made, [&] { slot.style = MakeBuiltIn(index); });
  return *slot.style;
}

const std::vector<Style>& ClassicStyles() {
  static const std::vector<Style> styles = {BuiltInAt(0), BuiltInAt(1)};
  return styles;
}

const std::vector<Style>& AllBuiltIn() {
  static const std::vector<Style> styles = [] {
    std::vector<Style> all;
    all.reserve(BuiltInCount());
    for (std::size_t i = 0; i < BuiltInCount(); ++i) all.push_back(BuiltInAt(i));
    return all;
  }();
  return styles;
}

std::optional<std::size_t> BuiltInIndex(std::string_view name) {
  for (std::size_t i = 0; i < BuiltInCount(); ++i) {
    if (BuiltInName(i) == name) return i;
  }
  return std::nullopt;
}

}  // namespace

std::span<const Style> Styles() {
  return ClassicStyles();
}

std::span<const Style> BuiltInStyles() {
  return AllBuiltIn();
}

const Style* FindStyle(std::string_view name) {
  const std::optional<std::size_t> index = BuiltInIndex(name);
  return index ? &BuiltInAt(*index) : nullptr;
}

bool IsBuiltInStyleName(std::string_view name) {
  return BuiltInIndex(name).has_value();
}

const Style& DefaultStyle() {
  return BuiltInAt(0);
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

}  // namespace catalog
}  // namespace inscriber

// The style table.
#include "styles.h"

#include "old_style_font.h"
#include "old_style_renderer.h"
#include "standard_font.h"
#include "standard_renderer.h"

namespace inscription {
namespace {

// Holds the built-in styles as rows of texts and function pointers, so callers pick a row and call
// through it without knowing which renderer is behind it. RenderWord runs a row's admission test
// first, then its renderer.
const Style kStyles[] = {
    {"standard", "Стандартный",
     "letters of \"lll\" and grave accents, seven rows; Russian letters, digits and spaces",
     IsStandardChar, RenderStandard, RenderStandardRows, MeasureStandardRows},
    {"old", "Старинный",
     "a band of double-line box-drawing characters, six rows; Russian letters and digits",
     IsOldStyleChar, RenderOldStyle, RenderOldStyleRows, MeasureOldStyleRows},
};

}  // namespace

std::span<const Style> Styles() {
  return kStyles;
}

// The match is exact, and the pointer refers to the static table, so callers need not free it.
const Style* FindStyle(std::string_view name) {
  for (const Style& style : kStyles) {
    if (style.name == name) return &style;
  }
  return nullptr;
}

RenderedWord RenderWord(const Style& style, std::u32string_view word) {
  RenderedWord rendered;
  rendered.cleaned = AdmitLetters(word, style.admits);
  // Must follow the cleaning, as the renderer takes the admitted codes, not the raw word.
  rendered.inscription = style.render(rendered.cleaned.codes);
  return rendered;
}

}  // namespace inscription

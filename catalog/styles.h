// The lettering styles: the Standard and Old styles, the styles drawn from pixel fonts, and a
// user's own style files, each a row of name, list name, description and drawing that drives the
// command line, its help and the style lists.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "catalog/style.h"
#include "engine/admission.h"
#include "engine/inscription.h"
#include "engine/style_drawing.h"

namespace inscriber {
inline namespace catalog {

// The two styles every window lists, in list order: index 0 is the Standard style, index 1 the
// Old style.
std::span<const Style> Styles();

// Every built-in style: the two above, then the styles drawn from pixel fonts.
std::span<const Style> BuiltInStyles();

// The built-in style of a command-line name, or nullptr; only that style is made.
const Style* FindStyle(std::string_view name);

// Whether a command-line name is a built-in style's, making no style.
bool IsBuiltInStyleName(std::string_view name);

// The Standard style, made alone.
const Style& DefaultStyle();

// The rows of a cleaned word in a style, one at a time. Throws RenderError for an empty word.
void RenderRows(const Style& style, const AdmittedWord& word, const RenderOptions& options,
                const RowSink& sink);

// The size of those rows, known from the word before any is made. Throws RenderError for an empty
// word.
RowsMeasure MeasureRows(const Style& style, const AdmittedWord& word,
                        const RenderOptions& options = {});

// The whole inscription; the clipboard rows are kept apart when they differ from the page rows.
Inscription Render(const Style& style, const AdmittedWord& word, const RenderOptions& options = {});

// A word rendered in a style, with the word as the style cleaned it.
struct RenderedWord {
  AdmittedWord cleaned;
  Inscription inscription;
};

// Cleans the word and renders it; throws RenderError for a word left empty. A caller that needs
// the cleaned word even then calls AdmitLetters and Render itself.
RenderedWord RenderWord(const Style& style, std::u32string_view word,
                        const RenderOptions& options = {});

}  // namespace catalog
}  // namespace inscriber

// The table of lettering styles: one row per style drives the command line, its help and the
// window's style list.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "admission.h"
#include "inscription.h"

namespace inscription {

using Renderer = Inscription (*)(std::span<const LetterCode> cleanedWord);
using RowRenderer = void (*)(std::span<const LetterCode> cleanedWord, const RowSink& sink);
using RowMeasurer = RowsMeasure (*)(std::span<const LetterCode> cleanedWord);

struct Style {
  std::string_view name;         // the command line's name, "standard"
  std::string_view displayName;  // the name in the window's list, "Стандартный"
  std::string_view description;  // one line for --help and --list-styles
  AdmissionTest admits;
  Renderer render;
  RowRenderer renderRows;   // the same rows one at a time, for streamed output
  RowMeasurer measureRows;  // the size of those rows, known before any is made
};

// The styles in list order: index 0 is the Standard style, index 1 the Old style.
std::span<const Style> Styles();

// The style of a command-line name, or nullptr.
const Style* FindStyle(std::string_view name);

// A word rendered in a style, with the word as the style cleaned it.
struct RenderedWord {
  AdmittedWord cleaned;
  Inscription inscription;
};

// Cleans the word and renders it; throws RenderError for a word left empty. A caller that needs
// the cleaned word even then calls AdmitLetters and the style's render itself.
RenderedWord RenderWord(const Style& style, std::u32string_view word);

}  // namespace inscription

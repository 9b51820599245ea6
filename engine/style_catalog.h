// Styles made from style files: building one from a file's text or from a built-in font style's
// compact form, and saying what a style draws.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "font_styles_data.h"
#include "style_file.h"
#include "styles.h"

namespace inscription {

struct StyleBuilding {
  std::optional<Style> style;
  std::optional<StyleFileError> error;
};

// The style a file describes, drawn in cells, as an outline or in braille; the first thing wrong
// otherwise.
StyleBuilding BuildStyle(std::string_view bytes);
StyleBuilding BuildStyle(const StyleFile& file);

// A built-in font style from its compact form.
Style BuildCompiledStyle(const CompiledStyle& compiled);

// What a style draws, from its admission test: "Russian letters, other Cyrillic letters, Latin
// letters, digits, punctuation, space", the groups it has at least one character of.
std::string DrawnRepertoire(const Style& style);

}  // namespace inscription

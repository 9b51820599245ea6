// Styles made from style files: building one from a file's text or from a built-in font style's
// compact form, and saying what a style draws.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/styles.h"
#include "engine/font_styles_data.h"
#include "engine/style_file.h"

namespace inscriber {
inline namespace catalog {

struct StyleBuilding {
  std::optional<Style> style;
  std::optional<StyleFileError> error;
};

// The style a file describes, drawn in cells, as an outline or in braille; the first thing wrong
// otherwise.
StyleBuilding BuildStyle(std::string_view bytes);
StyleBuilding BuildStyle(const StyleFile& file);

// Why a file's way of drawing cannot make a style of the user's (draw: text is the Old style's
// own), at the line of its "draw:"; nothing when it can.
std::optional<StyleFileError> RefusedDrawing(const StyleFile& file);

// A built-in font style from its compact form.
Style BuildCompiledStyle(const CompiledStyle& compiled);

// What a style draws, from its admission test: the alphabets it draws in full, the other groups it
// draws at all, and the letters it lacks (see alphabets.h).
std::string DrawnRepertoire(const Style& style);

}  // namespace catalog
}  // namespace inscriber

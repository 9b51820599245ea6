// Lays glyphs side by side as FIGlet does: at full width, fitted until they touch, or smushed
// into each other by the rules the font or the user chooses.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "figlet_fonts/figlet_font.h"
#include "figlet_fonts/glyph_cells.h"

namespace inscriber::figlet {

// A layout that overrides the font's own: full width, fitting (kerning) or smushing.
enum class LayoutOverride { kFull, kFit, kSmush };

// "full", "fit" or "smush"; nothing for another name.
std::optional<LayoutOverride> ParseLayoutOverride(std::string_view name);

// The layout bits to use: the font's own, or the override's (smushing keeps the font's rules, and
// without rules smushes every pair, as "figlet -S" does).
int ChosenLayout(const FigletFont& font, std::optional<LayoutOverride> override);

// The rows of the glyphs (by their slots in `cells`) laid out in order (right to left for a font
// that prints that way), one row per font row, with the hardblanks still in them. Cell is
// char32_t, or char8_t when every cell and the hardblank are ASCII.
template <class Cell>
std::vector<std::basic_string<Cell>> LayOut(const FigletFont& font, const GlyphCells& cells,
                                            std::span<const std::size_t> slots, int layout);

}  // namespace inscriber::figlet

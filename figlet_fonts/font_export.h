// Our cell styles written as FIGlet (.flf) or TOIlet (.tlf) fonts: every cell of a glyph becomes
// its ink or blank string, laid out at full width so that the cells stay aligned, and figlet or
// toilet print a word as inscribe does, but for the trailing blanks and the rows without ink that
// inscribe drops.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "figlet_fonts/cell_style_source.h"

namespace inscriber::figlet {

enum class ExportFormat { kFlf, kTlf };

// "flf" and "tlf", the names --format takes with --export-font.
std::span<const std::string_view> ExportFormatNames();

// "flf" or "tlf"; nothing for another name.
std::optional<ExportFormat> ParseExportFormat(std::string_view name);

// .flf for a style whose ink and blank are ASCII, which is what FIGlet fonts hold; .tlf otherwise.
ExportFormat DefaultExportFormat(const CellStyleSource& style);

struct ExportedFont {
  std::string text;   // the font file, when error is empty
  std::string error;  // why the style cannot be written in that format
};

// The font file of a style. `generator` names the program in the font's comment lines
// ("inscribe 1.1.0").
ExportedFont ExportFont(const CellStyleSource& style, ExportFormat format,
                        std::string_view generator);

}  // namespace inscriber::figlet

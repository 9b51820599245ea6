// The advance widths of the fonts inscriptions are read in, from the table that
// tools/reading_fonts/make_advance_table.py makes from Debian's font packages: one face per font,
// each character's advance in ems, and nothing for a character the font lacks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace inscription::reading {

class FontFace {
 public:
  // Codes first..last share one advance, in font units.
  struct Run {
    char32_t first;
    char32_t last;
    std::uint16_t advance;
  };

  FontFace(std::string id, int unitsPerEm, std::vector<Run> runs);

  const std::string& id() const { return id_; }
  // The character's advance in ems, or nothing when the font has no glyph for it.
  std::optional<double> advanceEm(char32_t character) const;

 private:
  std::string id_;
  double unitsPerEm_;
  std::vector<Run> runs_;  // in code order, not overlapping
};

// The text of advance_widths.txt, built into the program.
std::string_view AdvanceWidthsText();

// Reads a table in that form; throws std::invalid_argument naming the line that is wrong.
std::vector<FontFace> ReadAdvanceTable(std::string_view text);

// The faces of the built-in table, read on first use.
std::span<const FontFace> FontFaces();

// The face of an id ("dejavu-sans"), or nullptr.
const FontFace* FindFontFace(std::string_view id);

}  // namespace inscription::reading

// A built-in style drawn in cells, as a font is made of it: its names, its comment lines (where
// its glyphs come from and their licence), its ink and blank, and each character's rows of cells.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inscriber::figlet {

struct CellGlyph {
  char32_t character = 0;
  std::vector<std::string> rows;  // top row first: '#' for ink, '.' for blank
};

struct CellStyleSource {
  std::string id;
  std::string name;
  std::string description;
  std::vector<std::string> notice;
  std::string ink;
  std::string blank;
  std::size_t height = 0;
  std::vector<CellGlyph> glyphs;  // by character, ascending
};

struct CellStyleLookup {
  std::optional<CellStyleSource> source;
  std::string error;  // why the style cannot be had in cells
};

// The built-in style of that id, when it is drawn in cells.
CellStyleLookup BuiltInCellStyle(std::string_view id);

}  // namespace inscriber::figlet

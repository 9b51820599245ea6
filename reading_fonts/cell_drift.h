// Where each cell of an inscription starts when its rows are read in a proportional font, and how
// far a column's cells drift apart from row to row: 0 for a true grid, above 1 where the letters
// fall apart.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reading_fonts/reading_font_list.h"
#include "reading_fonts/text_pen.h"

namespace inscriber::reading {

// An inscription keeps its shape in a font when no column drifts more than this, in cells.
inline constexpr double kKeepsShapeLimit = 0.5;

struct Drift {
  // The widest spread of one column's left edge across the rows, in cells of the rows' mean width.
  double cells = 0;
  // Characters that no face of the font draws: their width, and so the drift, is unknown.
  std::u32string unknown;

  bool Known() const { return unknown.empty(); }
  bool KeepsShape() const { return Known() && cells <= kKeepsShapeLimit; }
};

// Cuts a row into its cells: a piece equal to the ink or the blank is one cell (the longer of the
// two tried first), and any other character is a cell of its own, as in lines of box-drawing
// characters.
std::vector<std::u32string_view> CutIntoCells(std::u32string_view row, std::u32string_view ink,
                                              std::u32string_view blank);
// The length of the cell a row's rest starts with, by the same rule.
std::size_t FirstCellLength(std::u32string_view rest, std::u32string_view ink,
                            std::u32string_view blank);

// A cell of a row and whether it is the ink, the blank or another piece of text.
enum class CellKind : unsigned char { kInk, kBlank, kOther, kNone };
struct RowCell {
  CellKind kind;
  std::u32string_view text;
};

// Cuts a row into its cells as CutIntoCells does, each with its kind, into `cells` (emptied first):
// a row is cut once for every font it is measured in.
void CutIntoKnownCells(std::u32string_view row, std::u32string_view ink, std::u32string_view blank,
                       std::vector<RowCell>& cells);

// Takes an inscription's rows one at a time, cut into cells as CutIntoCells cuts them, and
// measures their drift in one reading font.
class DriftMeter {
 public:
  DriftMeter(const ReadingFont& font, std::u32string ink, std::u32string blank);

  void AddRow(std::u32string_view row);
  // A row already cut by CutIntoKnownCells with this meter's ink and blank.
  void AddCells(std::span<const RowCell> cells);
  Drift Result() const;

 private:
  // The ink and the blank are measured once against each kind of cell before them: where the
  // cell starts after the pen (its kerning with the cell before) and how wide it is.
  struct CellMeasure {
    double start = 0;
    double width = 0;
    bool known = false;
  };
  CellMeasure MeasureNow(CellKind before, CellKind kind);
  // Measures the ink and the blank after every kind of cell, once, as the meter is made.
  void MeasureAll();
  // Sets a cell that is neither the ink nor the blank (or is of unknown width) character by
  // character after the cell before it, from `position`: where it starts and where it ends.
  struct PlacedCell {
    double edge;
    double end;
  };
  PlacedCell PlaceApart(std::u32string_view cell, const RowCell* previous, double position);
  std::u32string_view Text(CellKind kind) const;

  std::u32string ink_;
  std::u32string blank_;
  std::vector<RowCell> cells_;  // the row addRow cuts, kept for its memory
  TextPen pen_;
  CellMeasure measures_[4][2];
  struct EdgeSpan {
    double least;     // the least left edge the column's cells had
    double greatest;  // the greatest
  };
  std::vector<EdgeSpan> columns_;
  double totalWidth_ = 0;
  std::size_t cellCount_ = 0;
  std::u32string unknown_;
};

// "keeps its shape", "drifts 2.4 cells" or "unknown width of U+1F9FF".
std::string DescribeDrift(const Drift& drift);

}  // namespace inscriber::reading

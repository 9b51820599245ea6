// Lays each row out cell by cell with a pen in the reading font, and keeps the least and greatest
// left edge of every column.
#include "reading_fonts/cell_drift.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace inscriber::reading {

// The swap puts the longer sequence first; otherwise a blank "." would split an ink ".." into two
// cells. An empty ink or blank never matches, and the result is at least 1, which is what lets the
// cutting loops end.
std::size_t FirstCellLength(std::u32string_view rest, std::u32string_view ink,
                            std::u32string_view blank) {
  if (ink.size() < blank.size()) std::swap(ink, blank);
  if (!ink.empty() && rest.starts_with(ink)) return ink.size();
  if (!blank.empty() && rest.starts_with(blank)) return blank.size();
  return 1;
}

std::vector<std::u32string_view> CutIntoCells(std::u32string_view row, std::u32string_view ink,
                                              std::u32string_view blank) {
  std::vector<std::u32string_view> cells;
  while (!row.empty()) {
    const std::size_t length = FirstCellLength(row, ink, blank);
    cells.push_back(row.substr(0, length));
    row.remove_prefix(length);
  }
  return cells;
}

// MeasureAll sets text with the pen, so it has to run after ink_, blank_ and pen_ are built.
DriftMeter::DriftMeter(const ReadingFont& font, std::u32string ink, std::u32string blank)
    : ink_(std::move(ink)), blank_(std::move(blank)), pen_(font) {
  MeasureAll();
}

std::u32string_view DriftMeter::Text(CellKind kind) const {
  return kind == CellKind::kInk ? std::u32string_view(ink_) : std::u32string_view(blank_);
}

// Sets the cell before, notes the pen, then sets the cell itself; the difference holds the kerning
// between the two. After kOther or kNone nothing is set first, so the cell is measured as at the
// start of a line.
DriftMeter::CellMeasure DriftMeter::MeasureNow(CellKind before, CellKind kind) {
  pen_.StartLine();
  if (before == CellKind::kInk || before == CellKind::kBlank) {
    for (char32_t character : Text(before)) pen_.Place(character);
  }
  const double after = pen_.Position();
  CellMeasure cell;
  cell.known = true;
  std::optional<double> first;
  for (char32_t character : Text(kind)) {
    const auto start = pen_.Place(character);
    // One character without a width makes the whole measure unknown, and AddCells then sets the
    // cell through PlaceApart, which records that character.
    cell.known = cell.known && start.has_value();
    if (!first) first = start;
  }
  cell.start = first.value_or(after) - after;
  cell.width = pen_.Position() - after - cell.start;
  return cell;
}

// The cells are views into the row, so the row must outlive them. When ink and blank are equal,
// the cell counts as ink.
void CutIntoKnownCells(std::u32string_view row, std::u32string_view ink, std::u32string_view blank,
                       std::vector<RowCell>& cells) {
  cells.clear();
  while (!row.empty()) {
    const std::size_t length = FirstCellLength(row, ink, blank);
    const std::u32string_view cell = row.substr(0, length);
    row.remove_prefix(length);
    CellKind kind = CellKind::kOther;
    if (length == ink.size() && cell == ink) {
      kind = CellKind::kInk;
    } else if (length == blank.size() && cell == blank) {
      kind = CellKind::kBlank;
    }
    cells.push_back({kind, cell});
  }
}

void DriftMeter::AddRow(std::u32string_view row) {
  CutIntoKnownCells(row, ink_, blank_, cells_);
  AddCells(cells_);
}

void DriftMeter::AddCells(std::span<const RowCell> cells) {
  pen_.StartLine();
  // Every column this row reaches is there before the walk, so that a cell only widens its span.
  if (columns_.size() < cells.size()) {
    columns_.resize(cells.size(), {std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity()});
  }
  EdgeSpan* column = columns_.data();
  double position = 0;
  CellKind before = CellKind::kNone;
  const RowCell* previous = nullptr;
  for (const RowCell& cell : cells) {
    // A cell starts where its first character does, after any kerning with the cell before it.
    double edge;
    // measures_ has places for ink and blank only in its second index, so a kOther cell must not
    // look itself up there; as the cell before, it has a row of its own.
    const CellMeasure* measured =
        cell.kind == CellKind::kOther
            ? nullptr
            : &measures_[static_cast<int>(before)][static_cast<int>(cell.kind)];
    if (measured && measured->known) {
      // With position 10, start -0.5 and width 8, the edge is 9.5 and the next cell follows from
      // 17.5.
      edge = position + measured->start;
      position = edge + measured->width;
    } else {
      const PlacedCell placed = PlaceApart(cell.text, previous, position);
      edge = placed.edge;
      position = placed.end;
    }
    column->least = std::min(column->least, edge);
    column->greatest = std::max(column->greatest, edge);
    ++column;
    before = cell.kind;
    previous = &cell;
  }
  totalWidth_ += position;
  cellCount_ += cells.size();
}

// The pen resumes at position with the last character of the cell before, which must not be empty;
// cells from CutIntoKnownCells hold at least one character.
DriftMeter::PlacedCell DriftMeter::PlaceApart(std::u32string_view cell, const RowCell* previous,
                                              double position) {
  if (previous == nullptr) {
    pen_.StartLine();
  } else {
    pen_.MoveTo(position, previous->text.back());
  }
  std::optional<double> left;
  for (char32_t character : cell) {
    const auto start = pen_.Place(character);
    // Each unknown character is listed once, and only if a row really uses it.
    if (!start && unknown_.find(character) == std::u32string::npos) unknown_ += character;
    if (!left) left = start;
  }
  // When no character of the cell has a known start, the cell counts as starting at position.
  return {left.value_or(position), pen_.Position()};
}

void DriftMeter::MeasureAll() {
  for (const CellKind before :
       {CellKind::kInk, CellKind::kBlank, CellKind::kOther, CellKind::kNone}) {
    for (const CellKind kind : {CellKind::kInk, CellKind::kBlank}) {
      measures_[static_cast<int>(before)][static_cast<int>(kind)] = MeasureNow(before, kind);
    }
  }
}

// Columns are compared over the rows that reach them. A total width of 600 px over 100 cells makes
// a cell 6 px, so a widest spread of 15 px is a drift of 2.5. With no cells or no width the drift
// stays 0, but unknown characters are still reported.
Drift DriftMeter::Result() const {
  Drift drift;
  drift.unknown = unknown_;
  if (cellCount_ == 0 || totalWidth_ <= 0) return drift;
  const double cellWidth = totalWidth_ / static_cast<double>(cellCount_);
  double widest = 0;
  for (const EdgeSpan& column : columns_) widest = std::max(widest, column.greatest - column.least);
  drift.cells = widest / cellWidth;
  return drift;
}

std::string DescribeDrift(const Drift& drift) {
  if (!drift.Known()) {
    std::string codes;
    for (char32_t character : drift.unknown) {
      char code[16];
      std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(character));
      codes += code;
    }
    return "unknown width of" + codes;
  }
  if (drift.KeepsShape()) return "keeps its shape";
  // Rounded up, so that a drift just over the limit never reads as the limit itself.
  char text[48];
  // A drift of 0.52 becomes 5.2, is raised to 6 and reads "drifts 0.6 cells".
  std::snprintf(text, sizeof text, "drifts %.1f cells", std::ceil(drift.cells * 10) / 10);
  return text;
}

}  // namespace inscriber::reading

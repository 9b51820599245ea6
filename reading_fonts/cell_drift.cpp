// Lays each row out cell by cell with a pen in the reading font, and keeps the least and greatest
// left edge of every column.
#include "cell_drift.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace inscription::reading {

std::vector<std::u32string_view> CutIntoCells(std::u32string_view row, std::u32string_view ink,
                                              std::u32string_view blank) {
  if (ink.size() < blank.size()) std::swap(ink, blank);
  std::vector<std::u32string_view> cells;
  while (!row.empty()) {
    std::size_t length = 1;
    if (!ink.empty() && row.starts_with(ink)) {
      length = ink.size();
    } else if (!blank.empty() && row.starts_with(blank)) {
      length = blank.size();
    }
    cells.push_back(row.substr(0, length));
    row.remove_prefix(length);
  }
  return cells;
}

DriftMeter::DriftMeter(const ReadingFont& font, std::u32string ink, std::u32string blank)
    : ink_(std::move(ink)), blank_(std::move(blank)), pen_(font) {}

void DriftMeter::addRow(std::u32string_view row) {
  pen_.startLine();
  std::size_t column = 0;
  for (const std::u32string_view cell : CutIntoCells(row, ink_, blank_)) {
    // A cell starts where its first character does, after any kerning with the cell before it.
    std::optional<double> left;
    for (char32_t character : cell) {
      const auto start = pen_.place(character);
      if (!start && unknown_.find(character) == std::u32string::npos) unknown_ += character;
      if (!left) left = start;
    }
    const double edge = left.value_or(pen_.position());
    if (column == leftmost_.size()) {
      leftmost_.push_back(edge);
      rightmost_.push_back(edge);
    } else {
      leftmost_[column] = std::min(leftmost_[column], edge);
      rightmost_[column] = std::max(rightmost_[column], edge);
    }
    ++column;
  }
  totalWidth_ += pen_.position();
  cellCount_ += column;
}

Drift DriftMeter::result() const {
  Drift drift;
  drift.unknown = unknown_;
  if (cellCount_ == 0 || totalWidth_ <= 0) return drift;
  const double cellWidth = totalWidth_ / static_cast<double>(cellCount_);
  double widest = 0;
  for (std::size_t column = 0; column < leftmost_.size(); ++column) {
    widest = std::max(widest, rightmost_[column] - leftmost_[column]);
  }
  drift.cells = widest / cellWidth;
  return drift;
}

std::string DescribeDrift(const Drift& drift) {
  if (!drift.known()) {
    std::string codes;
    for (char32_t character : drift.unknown) {
      char code[16];
      std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(character));
      codes += code;
    }
    return "unknown width of" + codes;
  }
  if (drift.keepsShape()) return "keeps its shape";
  char text[48];
  std::snprintf(text, sizeof text, "drifts %.1f cells", drift.cells);
  return text;
}

}  // namespace inscription::reading

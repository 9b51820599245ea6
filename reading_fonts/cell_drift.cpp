// Lays each row out cell by cell, adding up the advances of the characters in the reading font,
// and keeps the least and greatest left edge of every column.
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
    : font_(font), ink_(std::move(ink)), blank_(std::move(blank)) {}

std::optional<double> DriftMeter::widthOf(std::u32string_view text) {
  double width = 0;
  bool known = true;
  for (char32_t character : text) {
    auto found = advances_.find(character);
    if (found == advances_.end()) {
      found = advances_.emplace(character, CharacterAdvancePx(font_, character)).first;
      if (!found->second) unknown_ += character;
    }
    if (found->second) {
      width += *found->second;
    } else {
      known = false;
    }
  }
  if (!known) return {};
  return width;
}

void DriftMeter::addRow(std::u32string_view row) {
  double left = 0;
  std::size_t column = 0;
  for (const std::u32string_view cell : CutIntoCells(row, ink_, blank_)) {
    const auto width = widthOf(cell);
    if (column == leftmost_.size()) {
      leftmost_.push_back(left);
      rightmost_.push_back(left);
    } else {
      leftmost_[column] = std::min(leftmost_[column], left);
      rightmost_[column] = std::max(rightmost_[column], left);
    }
    ++column;
    // A character of unknown width counts as nothing; the result says the drift is unknown.
    left += width.value_or(0);
    totalWidth_ += width.value_or(0);
    ++cellCount_;
  }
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

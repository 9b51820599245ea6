// The font's glyph store: every row of every glyph in one array, and the codes sorted for lookup.
#include "figlet_fonts/figlet_font.h"

#include <algorithm>

namespace inscriber::figlet {

int FigletFont::HorizontalLayout() const {
  if (fullLayout) return static_cast<int>(*fullLayout & 0xFF);
  // Fonts older than the full layout say it all in the old one: -1 full width, 0 fitting, and
  // otherwise smushing by the rules it lists (the hard-blank rule is the full layout's alone).
  if (oldLayout == 0) return kFitting;
  if (oldLayout < 0) return 0;
  return static_cast<int>(oldLayout & 31) | kSmushing;
}

std::optional<std::size_t> FigletFont::find(long code) const {
  const auto found = std::lower_bound(
      codes_.begin(), codes_.end(), code,
      [](const std::pair<long, std::size_t>& entry, long c) { return entry.first < c; });
  if (found == codes_.end() || found->first != code) return std::nullopt;
  return found->second;
}

void FigletFont::AddGlyph(long code, std::span<const std::u32string_view> rows) {
  codes_.emplace_back(code, rows_.size() / height);
  for (const std::u32string_view row : rows) {
    rows_.emplace_back(cells_.size(), row.size());
    cells_ += row;
  }
}

void FigletFont::finish() {
  // A code given twice keeps its later glyph, as FIGlet finds the last one defined first.
  std::stable_sort(codes_.begin(), codes_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<long, std::size_t>> unique;
  unique.reserve(codes_.size());
  for (const auto& entry : codes_) {
    if (!unique.empty() && unique.back().first == entry.first) {
      unique.back() = entry;
    } else {
      unique.push_back(entry);
    }
  }
  codes_ = std::move(unique);
}

}  // namespace inscriber::figlet

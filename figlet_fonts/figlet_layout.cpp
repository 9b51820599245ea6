// FIGlet's horizontal layout: for each new glyph, the overlap is the smallest over the rows of the
// blanks at the end of the line and the start of the glyph, one more where the two characters
// that meet can be smushed into one; then the overlapped columns are smushed. Both counts are
// kept, not walked: the glyph's from its decoded rows, the line's as where its last ink ends.
#include "figlet_fonts/figlet_layout.h"

#include <algorithm>
#include <type_traits>

namespace inscriber::figlet {
namespace {

// Characters as FIGlet holds them: a position past the end of a row reads as 0, and writing 0
// ends the row there. A row holds a cell a char32_t, or a byte when every cell is ASCII (what
// smushing puts into such a row is ASCII too).
template <class Cell>
char32_t At(std::basic_string_view<Cell> row, std::size_t x) {
  return x < row.size() ? row[x] : 0;
}
template <class Cell>
void Put(std::basic_string<Cell>& row, std::size_t x, char32_t c) {
  if (x >= row.size()) return;
  if (c == 0) {
    row.resize(x);
  } else {
    row[x] = static_cast<Cell>(c);
  }
}

long Signed(std::size_t value) {
  return static_cast<long>(value);
}

// As C's strchr, which also finds the 0 that ends its set.
bool In(std::u32string_view set, char32_t c) {
  return c == 0 || set.find(c) != std::u32string_view::npos;
}

// A cell that ends no ink: a space, or the 0 that FIGlet reads past a row's end.
bool IsBlankCell(char32_t c) {
  return c == U' ' || c == 0;
}

template <class Cell>
class Layouter {
 public:
  using Row = std::basic_string<Cell>;
  using RowView = std::basic_string_view<Cell>;

  Layouter(const FigletFont& font, const GlyphCells& cells, int layout)
      : font_(font), cells_(cells), layout_(layout), rows_(font.height), inkEnds_(font.height) {}

  void Add(std::size_t slot) {
    slot_ = slot;
    previousWidth_ = currentWidth_;
    currentWidth_ = cells_.Row(slot, 0).size();
    const std::size_t overlap = overlapOfNext();
    for (std::size_t y = 0; y < rows_.size(); ++y) {
      if (font_.rightToLeft) {
        AddRightToLeft(y, overlap);
      } else {
        AddLeftToRight(y, overlap);
      }
    }
    lineLength_ = rows_[0].size();
  }

  // Room in each row for the glyphs side by side, which the laid-out line never passes, so that
  // a long line is not copied as it grows.
  void reserve(std::span<const std::size_t> slots) {
    std::vector<std::size_t> widest(cells_.SlotCount(), 0);
    for (std::size_t slot = 0; slot < widest.size(); ++slot) {
      for (std::size_t y = 0; y < rows_.size(); ++y) {
        widest[slot] = std::max(widest[slot], cells_.Row(slot, y).size());
      }
    }
    std::size_t length = 0;
    for (const std::size_t slot : slots) length += widest[slot];
    for (Row& row : rows_) row.reserve(length);
  }

  std::vector<Row> rows() && { return std::move(rows_); }

 private:
  RowView GlyphRow(std::size_t y) const {
    if constexpr (std::is_same_v<Cell, char32_t>) {
      return cells_.Row(slot_, y);
    } else {
      return cells_.AsciiRow(slot_, y);
    }
  }

  void AddLeftToRight(std::size_t y, std::size_t overlap) {
    Row& row = rows_[y];
    const RowView added = GlyphRow(y);
    const std::size_t changedFrom = lineLength_ >= overlap ? lineLength_ - overlap : 0;
    for (std::size_t k = 0; k < overlap; ++k) {
      if (lineLength_ + k < overlap) continue;
      const std::size_t x = lineLength_ - overlap + k;
      Put(row, x, Smush(At(RowView(row), x), At(added, k)));
    }
    if (overlap <= added.size()) row.append(added.substr(overlap));
    UpdateInkEnd(y, changedFrom);
  }

  // Where the row's last ink ends, once the cells from `changedFrom` on have changed: found among
  // them, or else the same as before, unless a cut row lost it, when the row is walked.
  void UpdateInkEnd(std::size_t y, std::size_t changedFrom) {
    const RowView row = rows_[y];
    const std::size_t floor = std::min(changedFrom, row.size());
    std::size_t end = row.size();
    while (end > floor && IsBlankCell(row[end - 1])) --end;
    if (end == floor && inkEnds_[y] > floor) {
      while (end > 0 && IsBlankCell(row[end - 1])) --end;
    } else if (end == floor) {
      end = inkEnds_[y];
    }
    inkEnds_[y] = end;
  }

  void AddRightToLeft(std::size_t y, std::size_t overlap) {
    Row& row = rows_[y];
    Row joined(GlyphRow(y));
    for (std::size_t k = 0; k < overlap; ++k) {
      if (currentWidth_ + k < overlap) continue;
      const std::size_t x = currentWidth_ - overlap + k;
      Put(joined, x, Smush(At(RowView(joined), x), At(RowView(row), k)));
    }
    if (overlap <= row.size()) joined.append(RowView(row).substr(overlap));
    row = std::move(joined);
  }

  // How far the next glyph moves into the line: the least over its rows.
  std::size_t overlapOfNext() const {
    if ((layout_ & (kSmushing | kFitting)) == 0) return 0;
    std::size_t most = currentWidth_;
    for (std::size_t y = 0; y < rows_.size(); ++y) {
      if (font_.rightToLeft) most = std::min(most, GlyphRow(y).size());
      most = std::min(most, overlapInRow(y, most));
    }
    return most;
  }

  // The blanks between the line's last ink and the glyph's first, plus one where the two
  // characters that meet smush; a figure no smaller than `enough` may stop counting early.
  std::size_t overlapInRow(std::size_t y, std::size_t enough) const {
    const RowView line = rows_[y];
    const RowView glyph = GlyphRow(y);
    char32_t left = 0;
    char32_t right = 0;
    long amount = 0;
    if (font_.rightToLeft) {
      std::size_t glyphEnd = glyph.size();
      while (left = At(glyph, glyphEnd), glyphEnd > 0 && (left == 0 || left == U' ')) --glyphEnd;
      std::size_t lineStart = 0;
      while (right = At(line, lineStart), right == U' ' && lineStart <= enough) ++lineStart;
      amount = Signed(lineStart) + Signed(glyph.size()) - 1 - Signed(glyphEnd);
    } else {
      const std::size_t glyphStart = cells_.LeadingSpaces(slot_, y);
      right = At(glyph, glyphStart);
      // The line's last ink, or its first cell when it has none.
      const std::size_t lineEnd = inkEnds_[y] > 0 ? inkEnds_[y] - 1 : 0;
      left = At(line, lineEnd);
      amount = Signed(glyphStart) + Signed(lineLength_) - 1 - Signed(lineEnd);
    }
    if (left == 0 || left == U' ') {
      ++amount;
    } else if (right != 0 && Smush(left, right) != 0) {
      ++amount;
    }
    return static_cast<std::size_t>(std::max(amount, 0L));
  }

  // One character for two that meet, or 0 where they cannot be smushed.
  char32_t Smush(char32_t left, char32_t right) const {
    if (left == U' ') return right;
    if (right == U' ') return left;
    // A glyph one column wide, or the glyph before it, only ever touches.
    if (previousWidth_ < 2 || currentWidth_ < 2) return 0;
    if ((layout_ & kSmushing) == 0) return 0;
    const char32_t hardblank = font_.hardblank;
    if ((layout_ & 63) == 0) {
      // Universal smushing: the visible character wins, and between two the later glyph's.
      if (left == hardblank) return right;
      if (right == hardblank) return left;
      return font_.rightToLeft ? left : right;
    }
    if ((layout_ & kSmushHardBlank) && left == hardblank && right == hardblank) return left;
    if (left == hardblank || right == hardblank) return 0;
    if ((layout_ & kSmushEqual) && left == right) return left;
    return SmushByRules(left, right);
  }

  char32_t SmushByRules(char32_t left, char32_t right) const {
    if (layout_ & kSmushLowLine) {
      if (left == U'_' && In(U"|/\\[]{}()<>", right)) return right;
      if (right == U'_' && In(U"|/\\[]{}()<>", left)) return left;
    }
    if (layout_ & kSmushHierarchy) {
      // Each class gives way to a character of a later class.
      static constexpr std::pair<std::u32string_view, std::u32string_view> kClasses[] = {
          {U"|", U"/\\[]{}()<>"},
          {U"/\\", U"[]{}()<>"},
          {U"[]", U"{}()<>"},
          {U"{}", U"()<>"},
          {U"()", U"<>"}};
      for (const auto& [lower, later] : kClasses) {
        if (In(lower, left) && In(later, right)) return right;
        if (In(lower, right) && In(later, left)) return left;
      }
    }
    if (layout_ & kSmushPair) {
      for (const std::u32string_view pair : {U"[]", U"{}", U"()"}) {
        if ((left == pair[0] && right == pair[1]) || (left == pair[1] && right == pair[0])) {
          return U'|';
        }
      }
    }
    if (layout_ & kSmushBigX) {
      if (left == U'/' && right == U'\\') return U'|';
      if (left == U'\\' && right == U'/') return U'Y';
      if (left == U'>' && right == U'<') return U'X';
    }
    return 0;
  }

  const FigletFont& font_;
  const GlyphCells& cells_;
  int layout_;
  std::vector<Row> rows_;
  std::vector<std::size_t> inkEnds_;  // after each row's last cell that is not blank, or 0
  std::size_t lineLength_ = 0;        // the length of the first row, which FIGlet takes for all
  std::size_t slot_ = 0;
  std::size_t previousWidth_ = 0;
  std::size_t currentWidth_ = 0;
};

}  // namespace

std::optional<LayoutOverride> ParseLayoutOverride(std::string_view name) {
  if (name == "full") return LayoutOverride::kFull;
  if (name == "fit") return LayoutOverride::kFit;
  if (name == "smush") return LayoutOverride::kSmush;
  return std::nullopt;
}

int ChosenLayout(const FigletFont& font, std::optional<LayoutOverride> override) {
  if (!override) return font.HorizontalLayout();
  switch (*override) {
    case LayoutOverride::kFull:
      return 0;
    case LayoutOverride::kFit:
      return kFitting;
    case LayoutOverride::kSmush:
      return font.HorizontalLayout() | kSmushing;
  }
  return font.HorizontalLayout();
}

template <class Cell>
std::vector<std::basic_string<Cell>> LayOut(const FigletFont& font, const GlyphCells& cells,
                                            std::span<const std::size_t> slots, int layout) {
  Layouter<Cell> layouter(font, cells, layout);
  layouter.reserve(slots);
  for (const std::size_t slot : slots) layouter.Add(slot);
  return std::move(layouter).rows();
}

template std::vector<std::u32string> LayOut(const FigletFont&, const GlyphCells&,
                                            std::span<const std::size_t>, int);
template std::vector<std::u8string> LayOut(const FigletFont&, const GlyphCells&,
                                           std::span<const std::size_t>, int);

}  // namespace inscriber::figlet

// FIGlet's horizontal layout: for each new glyph, the overlap is the smallest over the rows of the
// blanks at the end of the line and the start of the glyph, one more where the two characters
// that meet can be smushed into one; then the overlapped columns are smushed.
#include "figlet_fonts/figlet_layout.h"

#include <algorithm>

namespace inscriber::figlet {
namespace {

// Characters as FIGlet holds them: a position past the end of a row reads as 0, and writing 0
// ends the row there.
char32_t At(std::u32string_view row, std::size_t x) {
  return x < row.size() ? row[x] : 0;
}
void Put(std::u32string& row, std::size_t x, char32_t c) {
  if (x >= row.size()) return;
  if (c == 0) {
    row.resize(x);
  } else {
    row[x] = c;
  }
}

long Signed(std::size_t value) {
  return static_cast<long>(value);
}

// As C's strchr, which also finds the 0 that ends its set.
bool In(std::u32string_view set, char32_t c) {
  return c == 0 || set.find(c) != std::u32string_view::npos;
}

class Layouter {
 public:
  Layouter(const FigletFont& font, int layout) : font_(font), layout_(layout), rows_(font.height) {}

  void add(std::size_t glyph) {
    glyph_ = glyph;
    previousWidth_ = currentWidth_;
    currentWidth_ = font_.row(glyph, 0).size();
    const std::size_t overlap = overlapOfNext();
    for (std::size_t y = 0; y < rows_.size(); ++y) {
      if (font_.rightToLeft) {
        addRightToLeft(y, overlap);
      } else {
        addLeftToRight(y, overlap);
      }
    }
    lineLength_ = rows_[0].size();
  }

  std::vector<std::u32string> rows() && { return std::move(rows_); }

 private:
  std::u32string_view glyphRow(std::size_t y) const { return font_.row(glyph_, y); }

  void addLeftToRight(std::size_t y, std::size_t overlap) {
    std::u32string& row = rows_[y];
    const std::u32string_view added = glyphRow(y);
    for (std::size_t k = 0; k < overlap; ++k) {
      if (lineLength_ + k < overlap) continue;
      const std::size_t x = lineLength_ - overlap + k;
      Put(row, x, smush(At(row, x), At(added, k)));
    }
    if (overlap <= added.size()) row.append(added.substr(overlap));
  }

  void addRightToLeft(std::size_t y, std::size_t overlap) {
    std::u32string& row = rows_[y];
    std::u32string joined(glyphRow(y));
    for (std::size_t k = 0; k < overlap; ++k) {
      if (currentWidth_ + k < overlap) continue;
      const std::size_t x = currentWidth_ - overlap + k;
      Put(joined, x, smush(At(joined, x), At(row, k)));
    }
    if (overlap <= row.size()) joined.append(std::u32string_view(row).substr(overlap));
    row = std::move(joined);
  }

  // How far the next glyph moves into the line: the least over its rows.
  std::size_t overlapOfNext() const {
    if ((layout_ & (kSmushing | kFitting)) == 0) return 0;
    std::size_t most = currentWidth_;
    for (std::size_t y = 0; y < rows_.size(); ++y) {
      if (font_.rightToLeft) most = std::min(most, glyphRow(y).size());
      most = std::min(most, overlapInRow(y, most));
    }
    return most;
  }

  // The blanks between the line's last ink and the glyph's first, plus one where the two
  // characters that meet smush; a figure no smaller than `enough` may stop counting early.
  std::size_t overlapInRow(std::size_t y, std::size_t enough) const {
    const std::u32string_view line = rows_[y];
    const std::u32string_view glyph = glyphRow(y);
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
      std::size_t glyphStart = 0;
      while (right = At(glyph, glyphStart), right == U' ') ++glyphStart;
      // Past `enough` trailing blanks the amount is already large enough, so a long blank row is
      // not walked to its start; rows of unequal length are walked in full, as FIGlet does.
      const bool even = line.size() == lineLength_;
      std::size_t lineEnd = line.size();
      std::size_t walked = 0;
      while (left = At(line, lineEnd),
             lineEnd > 0 && (left == 0 || left == U' ') && (!even || walked <= enough + 1)) {
        --lineEnd;
        ++walked;
      }
      amount = Signed(glyphStart) + Signed(lineLength_) - 1 - Signed(lineEnd);
    }
    if (left == 0 || left == U' ') {
      ++amount;
    } else if (right != 0 && smush(left, right) != 0) {
      ++amount;
    }
    return static_cast<std::size_t>(std::max(amount, 0L));
  }

  // One character for two that meet, or 0 where they cannot be smushed.
  char32_t smush(char32_t left, char32_t right) const {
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
    return smushByRules(left, right);
  }

  char32_t smushByRules(char32_t left, char32_t right) const {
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
  int layout_;
  std::vector<std::u32string> rows_;
  std::size_t lineLength_ = 0;  // the length of the first row, which FIGlet takes for all
  std::size_t glyph_ = 0;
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

std::vector<std::u32string> LayOut(const FigletFont& font, std::span<const std::size_t> glyphs,
                                   int layout) {
  Layouter layouter(font, layout);
  for (const std::size_t glyph : glyphs) layouter.add(glyph);
  return std::move(layouter).rows();
}

}  // namespace inscriber::figlet

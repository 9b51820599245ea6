// Draws the contour of a word's ink: each glyph's corners and stretches made once per render, and
// the corner between two glyphs from the columns that meet there; measures it from the same cells.
#include "engine/outline_drawing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/box_characters.h"
#include "engine/html_text.h"
#include "engine/row_measure.h"
#include "engine/row_pieces.h"
#include "engine/unicode_text.h"

namespace inscriber {
inline namespace engine {
namespace {

// Lines that meet at a corner, as bits of an index into a line kind's characters.
constexpr unsigned kUp = 1, kDown = 2, kLeft = 4, kRight = 8;

struct LineCharacters {
  std::string horizontal, vertical, downRight, downLeft, upRight, upLeft, cross;
};

// A line kind's characters in UTF-8, taken from the box-drawing table by the arms they draw.
LineCharacters CharactersFromTable(LineKind kind) {
  const auto utf8 = [kind](bool up, bool down, bool left, bool right) {
    std::string text;
    AppendUtf8(text, BoxCharacterOf(kind, up, down, left, right));
    return text;
  };
  return {utf8(false, false, true, true), utf8(true, true, false, false),
          utf8(false, true, false, true), utf8(false, true, true, false),
          utf8(true, false, false, true), utf8(true, false, true, false),
          utf8(true, true, true, true)};
}

const LineCharacters& CharactersOf(LineKind kind) {
  static const std::array<LineCharacters, 4> kKinds = {
      CharactersFromTable(LineKind::kSingle), CharactersFromTable(LineKind::kDouble),
      CharactersFromTable(LineKind::kHeavy), CharactersFromTable(LineKind::kRounded)};
  return kKinds[static_cast<std::size_t>(kind)];
}

unsigned CornerLines(bool upperLeft, bool upperRight, bool lowerLeft, bool lowerRight) {
  return (upperLeft != upperRight ? kUp : 0u) | (lowerLeft != lowerRight ? kDown : 0u) |
         (upperLeft != lowerLeft ? kLeft : 0u) | (upperRight != lowerRight ? kRight : 0u);
}

}  // namespace

std::string_view OutlineCorner(LineKind lineKind, bool upperLeft, bool upperRight, bool lowerLeft,
                               bool lowerRight) {
  const LineCharacters& c = CharactersOf(lineKind);
  switch (CornerLines(upperLeft, upperRight, lowerLeft, lowerRight)) {
    case kUp | kDown:
      return c.vertical;
    case kLeft | kRight:
      return c.horizontal;
    case kDown | kRight:
      return c.downRight;
    case kDown | kLeft:
      return c.downLeft;
    case kUp | kRight:
      return c.upRight;
    case kUp | kLeft:
      return c.upLeft;
    case 0:
      return {};
    default:  // two cells that touch only at their corners
      return c.cross;
  }
}

OutlineDrawing::OutlineDrawing(std::shared_ptr<const GlyphBitmaps> glyphs, LineKind lineKind,
                               std::size_t stretch, std::string blank)
    : glyphs_(std::move(glyphs)),
      lineKind_(lineKind),
      stretch_(stretch),
      blank_(std::move(blank)) {}

namespace {

// A column of cells: a glyph's column, or the blank beyond the word's ends.
struct Column {
  std::size_t glyph = std::string::npos;
  std::size_t x = 0;
};

// The four cells around the corner between two columns at the top of cell row y, as bits:
// upper left 1, upper right 2, lower left 4, lower right 8.
unsigned CellsAround(const GlyphBitmaps& glyphs, Column left, Column right, std::size_t y) {
  const auto ink = [&glyphs](Column column, std::size_t row) {
    return column.glyph != std::string::npos && row < glyphs.Height() &&
           glyphs.Ink(column.glyph, column.x, row);
  };
  return (y > 0 && ink(left, y - 1) ? 1u : 0u) | (y > 0 && ink(right, y - 1) ? 2u : 0u) |
         (ink(left, y) ? 4u : 0u) | (ink(right, y) ? 8u : 0u);
}

// The character at a corner from the four cells around it as CellsAround gives them.
std::string_view CornerOf(LineKind lineKind, unsigned cells) {
  return OutlineCorner(lineKind, (cells & 1u) != 0, (cells & 2u) != 0, (cells & 4u) != 0,
                       (cells & 8u) != 0);
}

// Every corner's text for one render: a line character, or the blank where no line meets.
class CornerTable {
 public:
  CornerTable(LineKind lineKind, const std::string& blank) {
    for (unsigned cells = 0; cells < 16; ++cells) {
      const std::string_view corner = CornerOf(lineKind, cells);
      texts_[cells] = corner.empty() ? blank : std::string(corner);
      lines_[cells] = !corner.empty();
    }
  }
  void AppendTo(RowPiece& piece, unsigned cells) const {
    piece.text.append(texts_[cells]);
    if (lines_[cells]) piece.inkEnd = piece.text.size();
  }
  void AppendTo(PieceRow& row, unsigned cells) const {
    row.append(texts_[cells], lines_[cells] ? texts_[cells].size() : 0);
  }

 private:
  std::array<std::string, 16> texts_;
  std::array<bool, 16> lines_{};
};

// A glyph's share of every row but its first corner, which depends on the glyph before it: the
// stretch after each column, and the corners between its own columns.
std::vector<RowPiece> GlyphPieces(const GlyphBitmaps& glyphs, std::size_t glyph,
                                  const CornerTable& corners, std::size_t stretch,
                                  std::string_view horizontal, std::string_view blank) {
  std::vector<RowPiece> rows(glyphs.Height() + 1);
  for (std::size_t y = 0; y <= glyphs.Height(); ++y) {
    RowPiece& piece = rows[y];
    for (std::size_t x = 0; x < glyphs.Width(glyph); ++x) {
      if (x > 0) corners.AppendTo(piece, CellsAround(glyphs, {glyph, x - 1}, {glyph, x}, y));
      // A line runs along the top of cell row y where the cell above differs from the one below.
      const unsigned cells = CellsAround(glyphs, {glyph, x}, {glyph, x}, y);
      const bool line = ((cells & 2u) != 0) != ((cells & 8u) != 0);
      for (std::size_t k = 1; k < stretch; ++k) piece.text.append(line ? horizontal : blank);
      if (line && stretch > 1) piece.inkEnd = piece.text.size();
    }
  }
  return rows;
}

}  // namespace

void OutlineDrawing::RenderRows(std::u32string_view cleanedWord, const RenderOptions& options,
                                const RowSink& sink) const {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);
  const std::string& blank = options.blank ? *options.blank : blank_;
  const GlyphBitmaps& glyphs = *glyphs_;
  const CornerTable corners(lineKind_, blank);

  std::vector<std::size_t> word;
  word.reserve(cleanedWord.size());
  std::vector<std::vector<RowPiece>> pieces(glyphs.GlyphCount());
  for (const char32_t character : cleanedWord) {
    const std::uint32_t glyph = glyphs.GlyphOf(character);
    if (glyph == GlyphBitmaps::kNoGlyph) continue;
    word.push_back(glyph);
    if (pieces[glyph].empty()) {
      pieces[glyph] =
          GlyphPieces(glyphs, glyph, corners, stretch_, CharactersOf(lineKind_).horizontal, blank);
    }
  }

  const bool escape = NeedsRowEscaping(blank);
  PieceRow row;
  for (std::size_t y = 0; y <= glyphs.Height(); ++y) {
    row.clear();
    Column previous;
    for (const std::size_t glyph : word) {
      corners.AppendTo(row, CellsAround(glyphs, previous, {glyph, 0}, y));
      row.append(pieces[glyph][y]);
      previous = {glyph, glyphs.Width(glyph) - 1};
    }
    corners.AppendTo(row, CellsAround(glyphs, previous, {}, y));
    row.HandOver(escape, sink);
  }
}

namespace {

// The cells of a glyph's columns on either side of the top edge of cell row y, as bit masks: the
// row above (blank over the glyph) and the row below (blank under it).
struct Band {
  std::uint64_t above = 0;
  std::uint64_t below = 0;
};

Band BandAt(const GlyphBitmaps& glyphs, std::size_t glyph, std::size_t y) {
  return {y > 0 ? glyphs.Row(glyph, y - 1) : 0, y < glyphs.Height() ? glyphs.Row(glyph, y) : 0};
}

std::uint64_t LowBits(std::size_t count) {
  return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// The pieces GlyphPieces makes for one row of a glyph, counted from the glyph's bits: a stretch of
// stretch - 1 pieces after each column, a line where the cells above and below differ, and a
// corner between two columns, a line unless its four cells are alike.
void AddGlyphPieces(MeasuredRow& row, Band band, std::size_t width, std::size_t stretch) {
  const std::uint64_t lines = (band.above ^ band.below) & LowBits(width);
  // Bit x - 1 stands for the corner between columns x - 1 and x.
  const std::uint64_t corners =
      (lines | (lines >> 1) | (band.above ^ (band.above >> 1))) & LowBits(width - 1);
  // The corner after column x - 1 ends x stretches in; column x's stretch one piece before x + 1.
  std::size_t inkEnd = static_cast<std::size_t>(std::bit_width(corners)) * stretch;
  if (stretch > 1 && lines != 0) {
    inkEnd = std::max(inkEnd, static_cast<std::size_t>(std::bit_width(lines)) * stretch - 1);
  }
  const auto inked = static_cast<std::size_t>(std::popcount(corners)) +
                     (stretch - 1) * static_cast<std::size_t>(std::popcount(lines));
  row.Add(width * stretch - 1, inkEnd, inked);
}

// A corner between two glyphs, or at the word's end, as one piece.
void AddCorner(MeasuredRow& row, LineKind lineKind, unsigned cells) {
  const bool line = !CornerOf(lineKind, cells).empty();
  row.Add(1, line ? 1 : 0, line ? 1 : 0);
}

}  // namespace

RowsMeasure OutlineDrawing::MeasureRows(std::u32string_view cleanedWord,
                                        const RenderOptions& options) const {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);
  const GlyphBitmaps& glyphs = *glyphs_;
  std::vector<MeasuredRow> rows(glyphs.Height() + 1);
  Column previous;
  for (const char32_t character : cleanedWord) {
    const auto glyph = glyphs.find(character);
    if (!glyph) continue;
    for (std::size_t y = 0; y < rows.size(); ++y) {
      AddCorner(rows[y], lineKind_, CellsAround(glyphs, previous, {*glyph, 0}, y));
      AddGlyphPieces(rows[y], BandAt(glyphs, *glyph, y), glyphs.Width(*glyph), stretch_);
    }
    previous = {*glyph, glyphs.Width(*glyph) - 1};
  }
  // Every line character of a kind is one character of the same length, never escaped.
  const PieceUnits line = UnitsOf(CharactersOf(lineKind_).horizontal);
  const PieceUnits blank = UnitsOf(options.blank ? *options.blank : blank_);
  RowsMeasure measure;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    AddCorner(rows[y], lineKind_, CellsAround(glyphs, previous, {}, y));
    rows[y].AddTo(measure, line, blank);
  }
  return measure;
}

}  // namespace engine
}  // namespace inscriber

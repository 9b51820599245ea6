// Draws the contour of a word's ink: each glyph's corners and stretches made once per render, and
// the corner between two glyphs from the columns that meet there.
#include "outline_drawing.h"

#include <vector>

#include "html_text.h"
#include "row_pieces.h"

namespace inscription {
namespace {

// Lines that meet at a corner, as bits of an index into a line kind's characters.
constexpr unsigned kUp = 1, kDown = 2, kLeft = 4, kRight = 8;

struct LineCharacters {
  std::string_view horizontal, vertical, downRight, downLeft, upRight, upLeft, cross;
};

const LineCharacters& CharactersOf(LineKind kind) {
  static constexpr std::array<LineCharacters, 4> kKinds = {{
      {"─", "│", "┌", "┐", "└", "┘", "┼"},
      {"═", "║", "╔", "╗", "╚", "╝", "╬"},
      {"━", "┃", "┏", "┓", "┗", "┛", "╋"},
      {"─", "│", "╭", "╮", "╰", "╯", "┼"},
  }};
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

void OutlineDrawing::renderRows(std::u32string_view cleanedWord, const RenderOptions& options,
                                const RowSink& sink) const {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);
  const std::string& blank = options.blank ? *options.blank : blank_;
  const GlyphBitmaps& glyphs = *glyphs_;
  const std::size_t height = glyphs.height();
  const std::string_view horizontal = CharactersOf(lineKind_).horizontal;

  // The corners between glyphs are looked up by their four cells, every other corner and stretch
  // is part of its glyph's piece: the corners inside it and the stretch after each of its columns.
  std::array<std::string, 16> corners;
  std::array<bool, 16> cornerHasLine{};
  for (unsigned cells = 0; cells < 16; ++cells) {
    const std::string_view corner = OutlineCorner(lineKind_, (cells & 1u) != 0, (cells & 2u) != 0,
                                                  (cells & 4u) != 0, (cells & 8u) != 0);
    corners[cells] = corner.empty() ? blank : std::string(corner);
    cornerHasLine[cells] = !corner.empty();
  }
  const auto cell = [&glyphs, height](std::size_t glyph, std::size_t x, std::size_t y) {
    return y < height && glyphs.ink(glyph, x, y);
  };

  std::vector<std::size_t> word;
  word.reserve(cleanedWord.size());
  std::vector<std::vector<RowPiece>> pieces(glyphs.glyphCount());
  for (const char32_t character : cleanedWord) {
    const auto glyph = glyphs.find(character);
    if (!glyph) continue;
    word.push_back(*glyph);
    std::vector<RowPiece>& rows = pieces[*glyph];
    if (!rows.empty()) continue;
    rows.resize(height + 1);
    for (std::size_t y = 0; y <= height; ++y) {
      RowPiece& piece = rows[y];
      for (std::size_t x = 0; x < glyphs.width(*glyph); ++x) {
        if (x > 0) {
          const bool upperLeft = y > 0 && cell(*glyph, x - 1, y - 1);
          const bool upperRight = y > 0 && cell(*glyph, x, y - 1);
          const unsigned cells = (upperLeft ? 1u : 0u) | (upperRight ? 2u : 0u) |
                                 (cell(*glyph, x - 1, y) ? 4u : 0u) |
                                 (cell(*glyph, x, y) ? 8u : 0u);
          piece.text.append(corners[cells]);
          if (cornerHasLine[cells]) piece.inkEnd = piece.text.size();
        }
        const bool line = (y > 0 && cell(*glyph, x, y - 1)) != cell(*glyph, x, y);
        for (std::size_t k = 1; k < stretch_; ++k) piece.text.append(line ? horizontal : blank);
        if (line && stretch_ > 1) piece.inkEnd = piece.text.size();
      }
    }
  }

  const bool escape = NeedsHtmlEscaping(blank);
  const auto edgeCells = [&](std::size_t left, std::size_t right, std::size_t y) {
    // The corner between the last column of one glyph and the first of the next; npos is no glyph.
    const auto at = [&](std::size_t glyph, bool last, std::size_t row) {
      if (glyph == std::string::npos || row >= height) return false;
      return glyphs.ink(glyph, last ? glyphs.width(glyph) - 1 : 0, row);
    };
    return (y > 0 && at(left, true, y - 1) ? 1u : 0u) |
           (y > 0 && at(right, false, y - 1) ? 2u : 0u) | (at(left, true, y) ? 4u : 0u) |
           (at(right, false, y) ? 8u : 0u);
  };
  PieceRow row;
  for (std::size_t y = 0; y <= height; ++y) {
    row.clear();
    std::size_t previous = std::string::npos;
    for (const std::size_t glyph : word) {
      const unsigned cells = edgeCells(previous, glyph, y);
      row.append(corners[cells], cornerHasLine[cells] ? corners[cells].size() : 0);
      row.append(pieces[glyph][y]);
      previous = glyph;
    }
    const unsigned cells = edgeCells(previous, std::string::npos, y);
    row.append(corners[cells], cornerHasLine[cells] ? corners[cells].size() : 0);
    row.handOver(escape, sink);
  }
}

}  // namespace inscription

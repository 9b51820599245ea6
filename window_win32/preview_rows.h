// The preview page's rows laid out for drawing only what is in sight: a row keeps its text, its
// height and the position of every 256th character, so that a row of a million characters is
// measured once and drawn from the nearest kept position onwards, at the same pixels as drawn
// whole.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "window_win32/preview_fonts.h"

namespace inscriber {
inline namespace win32 {

// The font and advance of each UTF-16 unit the page shows, found once per unit.
class PreviewGlyphs {
 public:
  struct Glyph {
    PreviewFont* font = nullptr;
    double advance = 0;
  };

  PreviewGlyphs(PreviewFonts& fonts, HDC measuring);
  // The glyph of the character's first UTF-16 unit, as the page's font list finds it.
  const Glyph& Of(char32_t character);
  PreviewFont& Primary() { return fonts_.Primary(); }

 private:
  PreviewFonts& fonts_;
  HDC measuring_;
  std::vector<Glyph> byUnit_;
};

struct PreviewRow {
  int top = 0;
  int baseline = 0;
  int height = 0;
  double width = 0;  // unrounded, where the character after the last would stand
  std::u32string text;
  std::vector<double> keptPositions;  // where character n * kKeptEvery starts
};

// A row placed at the given top.
PreviewRow LayOutRow(std::u32string text, int top, PreviewGlyphs& glyphs);

// Draws the part of the row that falls within [left, left + width) of the page drawn at the scale
// (display pixels per page pixel), the page's left edge at x = -left of the target; characters
// stand at their unrounded positions times the scale, rounded.
void DrawRowPart(HDC target, const PreviewRow& row, PreviewGlyphs& glyphs, int left, int width,
                 int baseline, double scale = 1.0);

}  // namespace win32
}  // namespace inscriber

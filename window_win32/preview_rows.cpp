// Measuring a row once, and drawing the characters of a row that stand in sight.
#include "window_win32/preview_rows.h"

#include <algorithm>
#include <cmath>

namespace inscriber {
inline namespace win32 {
namespace {

constexpr std::size_t kKeptEvery = 256;
// A glyph may reach this far left of where it stands (a box-drawing line, an italic fallback).
constexpr int kOverhang = 32;

wchar_t FirstUnit(char32_t character) {
  return character < 0x10000 ? static_cast<wchar_t>(character)
                             : static_cast<wchar_t>(0xD800 + ((character - 0x10000) >> 10));
}

void AppendUnits(std::wstring& units, char32_t character) {
  if (character < 0x10000) {
    units += static_cast<wchar_t>(character);
    return;
  }
  units += FirstUnit(character);
  units += static_cast<wchar_t>(0xDC00 + ((character - 0x10000) & 0x3FF));
}

// Consecutive characters of one font, drawn with one call.
struct Run {
  PreviewFont* font = nullptr;
  int x = 0;
  std::wstring units;
  std::vector<INT> steps;  // from each unit to the next
};

void DrawRun(HDC target, const Run& run, int left, int baseline) {
  if (run.units.empty()) return;
  SelectObject(target, run.font->DrawingHandle());
  ExtTextOutW(target, run.x - left, baseline, 0, nullptr, run.units.c_str(),
              static_cast<UINT>(run.units.size()), run.steps.data());
}

}  // namespace

PreviewGlyphs::PreviewGlyphs(PreviewFonts& fonts, HDC measuring)
    : fonts_(fonts), measuring_(measuring), byUnit_(0x10000) {}

const PreviewGlyphs::Glyph& PreviewGlyphs::Of(char32_t character) {
  const wchar_t unit = FirstUnit(character);
  Glyph& glyph = byUnit_[static_cast<std::size_t>(unit)];
  if (glyph.font == nullptr) {
    glyph.font = &fonts_.For(measuring_, unit);
    glyph.advance = glyph.font->Advance(measuring_, unit);
  }
  return glyph;
}

PreviewRow LayOutRow(std::u32string text, int top, PreviewGlyphs& glyphs) {
  PreviewRow row;
  row.top = top;
  // The primary font sets the least height of every line; a fallback font may make it taller.
  int ascent = glyphs.Primary().Ascent();
  int descent = glyphs.Primary().Descent();
  const PreviewFont* lastFont = nullptr;
  double x = 0;
  row.keptPositions.reserve(text.size() / kKeptEvery + 1);
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (index % kKeptEvery == 0) row.keptPositions.push_back(x);
    const PreviewGlyphs::Glyph& glyph = glyphs.Of(text[index]);
    if (glyph.font != lastFont) {
      ascent = std::max(ascent, glyph.font->Ascent());
      descent = std::max(descent, glyph.font->Descent());
      lastFont = glyph.font;
    }
    x += glyph.advance;
  }
  row.baseline = top + ascent;
  row.height = ascent + descent;
  row.width = x;
  row.text = std::move(text);
  return row;
}

void DrawRowPart(HDC target, const PreviewRow& row, PreviewGlyphs& glyphs, int left, int width,
                 int baseline, double scale) {
  if (row.text.empty()) return;
  // The last kept position at or before the part's left edge, less what a glyph may overhang.
  const auto kept = std::upper_bound(row.keptPositions.begin(), row.keptPositions.end(),
                                     (left - kOverhang) / scale);
  const std::size_t keptIndex =
      kept == row.keptPositions.begin()
          ? 0
          : static_cast<std::size_t>(kept - row.keptPositions.begin()) - 1;
  double x = row.keptPositions[keptIndex];
  const int right = left + width;
  Run run;
  for (std::size_t index = keptIndex * kKeptEvery; index < row.text.size(); ++index) {
    // Characters stand at their unrounded advances, each drawn at the nearest whole pixel.
    const int start = static_cast<int>(std::lround(x * scale));
    if (start > right) break;
    const PreviewGlyphs::Glyph& glyph = glyphs.Of(row.text[index]);
    if (glyph.font != run.font) {
      DrawRun(target, run, left, baseline);
      run = Run{glyph.font, start, {}, {}};
    }
    x += glyph.advance;
    const std::size_t unitsBefore = run.units.size();
    AppendUnits(run.units, row.text[index]);
    run.steps.push_back(static_cast<int>(std::lround(x * scale)) - start);
    if (run.units.size() - unitsBefore > 1) run.steps.push_back(0);
  }
  DrawRun(target, run, left, baseline);
}

}  // namespace win32
}  // namespace inscriber

// The page's fonts as a browser uses them: Tahoma 11 px first, and for a character Tahoma lacks
// (the box-drawing characters) the next font of the page's list that has it, "arial" being Arial or
// its metric twin Liberation Sans. Each font carries the line metrics and the unhinted advances a
// browser lays text out with, in the page's pixels, and the same face at the display's size that
// a browser on a scaled display draws the page with.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace inscriber {
inline namespace win32 {

// The page's font size.
inline constexpr int kPageFontPixels = 11;

class PreviewFont {
 public:
  // The family at the page's size, drawn at the given pixel size; nullptr when the system has no
  // font of that family.
  static std::unique_ptr<PreviewFont> Find(HDC dc, const wchar_t* family,
                                           int drawnPixels = kPageFontPixels);
  ~PreviewFont();
  PreviewFont(const PreviewFont&) = delete;
  PreviewFont& operator=(const PreviewFont&) = delete;

  HFONT Handle() const { return font_; }
  // The font the page is drawn with: the same font at 100 %.
  HFONT DrawingHandle() const { return drawingFont_ != nullptr ? drawingFont_ : font_; }
  // Whole pixels above and below the baseline that a line of this font takes.
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }

  bool Has(HDC dc, wchar_t character) const;
  // The character's advance in pixels, unrounded: the strike's for a font drawn from a bitmap
  // strike, else as the font's design gives it.
  double Advance(HDC dc, wchar_t character);

 private:
  PreviewFont(HFONT font, HFONT designSizeFont);
  void ReadLineMetrics(HDC dc);
  double StrikeAdvance(HDC dc, wchar_t character) const;
  double DesignAdvance(HDC dc, wchar_t character) const;

  HFONT font_;
  HFONT designSizeFont_;         // the same face at one pixel per design unit
  HFONT drawingFont_ = nullptr;  // the same face at the display's size, when that is not the page's
  int unitsPerEm_ = 2048;
  bool drawnFromStrike_ = false;
  std::unordered_map<std::uint16_t, int> strikeAdvances_;  // by glyph index
  int ascent_ = 0;
  int descent_ = 0;
  std::unordered_map<wchar_t, double> advances_;
};

class PreviewFonts {
 public:
  // The fonts of the page's list found on this system, drawn at the given pixel size; the first is
  // the primary font.
  explicit PreviewFonts(HDC dc, int drawnPixels = kPageFontPixels);

  PreviewFont& Primary() { return *fonts_.front(); }
  // The first font of the list that has the character; the primary font when none has it.
  PreviewFont& For(HDC dc, wchar_t character);

 private:
  std::vector<std::unique_ptr<PreviewFont>> fonts_;
};

}  // namespace win32
}  // namespace inscriber

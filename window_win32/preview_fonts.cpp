// Finding the page's fonts and reading their metrics from their own tables.
#include "window_win32/preview_fonts.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "window_win32/bitmap_strike.h"

namespace inscriber {
inline namespace win32 {
namespace {

// The page's list: "tahoma, tahoma, verdana, arial, sans-serif". "arial" is Arial, or Liberation
// Sans where a system offers that in its place; the sans serif is the system's own.
constexpr const wchar_t* kPageFamilies[] = {
    L"Tahoma", L"Verdana", L"Arial", L"Liberation Sans", L"Microsoft Sans Serif", L"DejaVu Sans"};

constexpr DWORD TableTag(char a, char b, char c, char d) {
  return static_cast<DWORD>(static_cast<unsigned char>(a)) |
         static_cast<DWORD>(static_cast<unsigned char>(b)) << 8 |
         static_cast<DWORD>(static_cast<unsigned char>(c)) << 16 |
         static_cast<DWORD>(static_cast<unsigned char>(d)) << 24;
}

std::vector<unsigned char> TableBytes(HDC dc, DWORD tag) {
  const DWORD size = GetFontData(dc, tag, 0, nullptr, 0);
  if (size == GDI_ERROR || size == 0) return {};
  std::vector<unsigned char> bytes(size);
  GetFontData(dc, tag, 0, bytes.data(), size);
  return bytes;
}

int BigEndian16(const std::vector<unsigned char>& bytes, std::size_t at, bool isSigned) {
  const auto value = static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
  return isSigned ? static_cast<std::int16_t>(value) : value;
}

struct LineMetrics {
  int ascent = 0;
  int descent = 0;
};

LineMetrics ReadOutlineMetrics(HDC dc, int unitsPerEm) {
  const std::vector<unsigned char> hhea = TableBytes(dc, TableTag('h', 'h', 'e', 'a'));
  if (hhea.size() < 10) {
    TEXTMETRICW text{};
    GetTextMetricsW(dc, &text);
    return {text.tmAscent, text.tmDescent};
  }
  const double scale = static_cast<double>(kPageFontPixels) / unitsPerEm;
  return {static_cast<int>(std::lround(BigEndian16(hhea, 4, true) * scale)),
          static_cast<int>(std::lround(-BigEndian16(hhea, 6, true) * scale))};
}

HFONT MakeFont(const wchar_t* family, int height) {
  return CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                     family);
}

// Selects a font into the device context for as long as it lives.
class SelectedFont {
 public:
  SelectedFont(HDC dc, HFONT font) : dc_(dc), previous_(SelectObject(dc, font)) {}
  ~SelectedFont() { SelectObject(dc_, previous_); }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace

std::unique_ptr<PreviewFont> PreviewFont::Find(HDC dc, const wchar_t* family, int drawnPixels) {
  HFONT font = MakeFont(family, kPageFontPixels);
  wchar_t face[LF_FACESIZE] = {};
  {
    const SelectedFont selected(dc, font);
    GetTextFaceW(dc, LF_FACESIZE, face);
  }
  // The font mapper answers every name with some font: only the family itself will do.
  if (_wcsicmp(face, family) != 0) {
    DeleteObject(font);
    return nullptr;
  }
  std::unique_ptr<PreviewFont> found(new PreviewFont(font, nullptr));
  found->ReadLineMetrics(dc);
  found->designSizeFont_ = MakeFont(family, found->unitsPerEm_);
  if (drawnPixels != kPageFontPixels) found->drawingFont_ = MakeFont(family, drawnPixels);
  return found;
}

PreviewFont::PreviewFont(HFONT font, HFONT designSizeFont)
    : font_(font), designSizeFont_(designSizeFont) {}

PreviewFont::~PreviewFont() {
  DeleteObject(font_);
  if (designSizeFont_ != nullptr) DeleteObject(designSizeFont_);
  if (drawingFont_ != nullptr) DeleteObject(drawingFont_);
}

void PreviewFont::ReadLineMetrics(HDC dc) {
  const SelectedFont selected(dc, font_);
  const std::vector<unsigned char> head = TableBytes(dc, TableTag('h', 'e', 'a', 'd'));
  if (head.size() >= 20) unitsPerEm_ = BigEndian16(head, 18, false);
  if (unitsPerEm_ <= 0) unitsPerEm_ = 2048;
  const std::vector<unsigned char> locations = TableBytes(dc, TableTag('E', 'B', 'L', 'C'));
  const std::vector<unsigned char> images = TableBytes(dc, TableTag('E', 'B', 'D', 'T'));
  if (auto strike = ReadBitmapStrike(locations, images, kPageFontPixels)) {
    // A font with a bitmap strike for the size (Tahoma has one at 11 px) is drawn from it.
    // Measured in Chromium: its line then has the strike's descent and one pixel less than the
    // strike's ascent, so the top pixel row of the tallest letters is cut on the first line.
    ascent_ = strike->ascent - 1;
    descent_ = strike->descent;
    strikeAdvances_ = std::move(strike->advances);
    drawnFromStrike_ = true;
    return;
  }
  const LineMetrics metrics = ReadOutlineMetrics(dc, unitsPerEm_);
  ascent_ = metrics.ascent;
  descent_ = metrics.descent;
}

bool PreviewFont::Has(HDC dc, wchar_t character) const {
  const SelectedFont selected(dc, font_);
  WORD glyph = 0;
  const wchar_t text[1] = {character};
  if (GetGlyphIndicesW(dc, text, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) return false;
  return glyph != 0xFFFF;
}

double PreviewFont::Advance(HDC dc, wchar_t character) {
  const auto known = advances_.find(character);
  if (known != advances_.end()) return known->second;
  const double advance =
      drawnFromStrike_ ? StrikeAdvance(dc, character) : DesignAdvance(dc, character);
  advances_.emplace(character, advance);
  return advance;
}

double PreviewFont::StrikeAdvance(HDC dc, wchar_t character) const {
  // A strike's glyphs stand at the whole-pixel advances of their bitmaps.
  const SelectedFont selected(dc, font_);
  WORD glyph = 0;
  const wchar_t text[1] = {character};
  GetGlyphIndicesW(dc, text, 1, &glyph, 0);
  const auto advance = strikeAdvances_.find(glyph);
  if (advance != strikeAdvances_.end()) return advance->second;
  INT width = 0;
  GetCharWidth32W(dc, character, character, &width);
  return width;
}

double PreviewFont::DesignAdvance(HDC dc, wchar_t character) const {
  const SelectedFont selected(dc, designSizeFont_);
  INT units = 0;
  GetCharWidth32W(dc, character, character, &units);
  return static_cast<double>(units) * kPageFontPixels / unitsPerEm_;
}

PreviewFonts::PreviewFonts(HDC dc, int drawnPixels) {
  for (const wchar_t* family : kPageFamilies) {
    if (auto font = PreviewFont::Find(dc, family, drawnPixels)) fonts_.push_back(std::move(font));
  }
  if (fonts_.empty()) throw std::runtime_error("no font for the preview page");
}

PreviewFont& PreviewFonts::For(HDC dc, wchar_t character) {
  for (const auto& font : fonts_) {
    if (font->Has(dc, character)) return *font;
  }
  return Primary();
}

}  // namespace win32
}  // namespace inscriber

// Creating the window fonts.
#include "window_fonts.h"

#include <map>

namespace inscriber {
namespace {

constexpr int kLayoutFontPixels = 11;

HFONT MakeFont(DisplayScale scale, int weight) {
  // MS Sans Serif is drawn from bitmaps made for 100 %: at another scale its glyphs would keep
  // their size while their spacing grows. Tahoma, its outline relative, grows with its spacing.
  const wchar_t* family = scale.IsLayoutScale() ? L"MS Sans Serif" : L"Tahoma";
  // A negative height asks for the character height, 11 pixels at 100 %, as a font size of 11 px
  // does.
  return CreateFontW(-scale.Scaled(kLayoutFontPixels), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, family);
}

HFONT FontAt(std::map<int, HFONT>& made, DisplayScale scale, int weight) {
  auto [font, isNew] = made.try_emplace(scale.Dpi(), nullptr);
  if (isNew) font->second = MakeFont(scale, weight);
  return font->second;
}

}  // namespace

HFONT WindowFont(DisplayScale scale) {
  static std::map<int, HFONT> made;
  return FontAt(made, scale, FW_NORMAL);
}

HFONT WindowBoldFont(DisplayScale scale) {
  static std::map<int, HFONT> made;
  return FontAt(made, scale, FW_BOLD);
}

}  // namespace inscriber

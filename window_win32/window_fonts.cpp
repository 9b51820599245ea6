// Creating the window fonts.
#include "window_win32/window_fonts.h"

#include <map>

#include "window_model/window_font_faces.h"
#include "window_win32/wide_text.h"

namespace inscriber {
inline namespace win32 {
namespace {

HFONT MakeFont(DisplayScale scale, const FontFace& face) {
  // A negative height asks for the character height, as a font size in pixels does.
  return CreateFontW(-scale.Scaled(face.pixelHeight), 0, 0, 0, face.bold ? FW_BOLD : FW_NORMAL,
                     FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, WideFromUtf8(face.family).c_str());
}

HFONT FontAt(std::map<int, HFONT>& made, DisplayScale scale, const FontFace& face) {
  auto [font, isNew] = made.try_emplace(scale.Dpi(), nullptr);
  if (isNew) font->second = MakeFont(scale, face);
  return font->second;
}

}  // namespace

HFONT WindowFont(DisplayScale scale) {
  static std::map<int, HFONT> made;
  return FontAt(made, scale, WindowFace(scale.IsLayoutScale()));
}

HFONT WindowBoldFont(DisplayScale scale) {
  static std::map<int, HFONT> made;
  return FontAt(made, scale, WindowBoldFace());
}

}  // namespace win32
}  // namespace inscriber

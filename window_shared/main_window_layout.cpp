// The main window's layout table.
#include "main_window_layout.h"

#include <array>
#include <cstring>

namespace inscriber {
namespace {

constexpr std::array<ControlPlace, 16> kLayout = {{
    {"Image1", {0, 0, 1000, 800}},              // background strip, stretched
    {"Image2", {0, 0, 705, 532}},               // window skin, drags the window
    {"Image5", {654, 5, 14, 10}},               // About glyph, cut to 14 x 10
    {"Image4", {668, 5, 14, 14}},               // minimise glyph
    {"Image3", {682, 5, 14, 14}},               // close glyph
    {"glGraphicButton1", {215, 135, 86, 31}},   // Run
    {"glGraphicButton2", {305, 135, 106, 31}},  // Copy
    {"Image6", {0, 0, 571, 75}},                // header banner, opens About
    {"CppWebBrowser1", {223, 206, 449, 266}},   // the preview page
    {"ListView1", {18, 105, 177, 368}},         // the style chooser
    {"Edit1", {226, 104, 177, 21}},             // the word
    {"Panel4", {223, 204, 3, 266}},             // left edge of the preview's frame
    {"Panel3", {223, 468, 449, 4}},             // bottom edge
    {"Panel2", {670, 204, 3, 266}},             // right edge
    {"Panel1", {225, 206, 449, 3}},             // top edge
    {"Memo2", {474, 103, 199, 72}},             // the help box
}};

}  // namespace

std::span<const ControlPlace> MainWindowLayout() {
  return kLayout;
}

PixelRect PlaceOf(const char* name) {
  for (const ControlPlace& place : kLayout) {
    if (std::strcmp(place.name, name) == 0) return place.geometry;
  }
  return {};
}

PixelRect PreviewVisibleArea() {
  const PixelRect left = PlaceOf("Panel4");
  const PixelRect top = PlaceOf("Panel1");
  const PixelRect right = PlaceOf("Panel2");
  const PixelRect bottom = PlaceOf("Panel3");
  const int visibleLeft = left.left + left.width;
  const int visibleTop = top.top + top.height;
  return {visibleLeft, visibleTop, right.left - visibleLeft, bottom.top - visibleTop};
}

}  // namespace inscriber

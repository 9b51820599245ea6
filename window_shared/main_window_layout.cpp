// The main window's layout table.
#include "main_window_layout.h"

#include <array>
#include <cstring>

namespace inscriber {
namespace {

constexpr auto kHand = Pointer::kHand;
constexpr auto kOwn = Pointer::kOwn;
constexpr auto kStretch = PictureFit::kStretchToControl;
constexpr auto kText = ControlKind::kText;
constexpr auto kStrip = ControlKind::kFrameStrip;

constexpr std::array<ControlPlace, 16> kLayout = {{
    PictureRow("Image1", {0, 0, 1000, 800}, "background.png", kOwn, kStretch),  // background strip
    PictureRow("Image2", {0, 0, 705, 532}, "skin.jpg"),  // window skin, drags the window
    // About glyph, cut to 14 x 10
    PictureRow("Image5", {654, 5, 14, 10}, "glyph_about.png", kHand),
    PictureRow("Image4", {668, 5, 14, 14}, "glyph_minimise.png", kHand),  // minimise glyph
    PictureRow("Image3", {682, 5, 14, 14}, "glyph_close.png", kHand),     // close glyph
    ButtonRow("glGraphicButton1", {215, 135, 86, 31},                     // Run
              {"run_passive.png", "run_active.png", "run_pushed.png"}),
    ButtonRow("glGraphicButton2", {305, 135, 106, 31},  // Copy
              {"copy_passive.png", "copy_active.png", "copy_pushed.png"}),
    PictureRow("Image6", {0, 0, 571, 75}, "banner.jpg", kHand),  // header banner, opens About
    ControlRow("CppWebBrowser1", {223, 206, 449, 266}, ControlKind::kPreview),  // the preview page
    ControlRow("ListView1", {18, 105, 177, 368}, kText, kHand),                 // the style chooser
    ControlRow("Edit1", {226, 104, 177, 21}, kText),                            // the word
    ControlRow("Panel4", {223, 204, 3, 266}, kStrip),  // left edge of the preview's frame
    ControlRow("Panel3", {223, 468, 449, 4}, kStrip),  // bottom edge
    ControlRow("Panel2", {670, 204, 3, 266}, kStrip),  // right edge
    ControlRow("Panel1", {225, 206, 449, 3}, kStrip),  // top edge
    ControlRow("Memo2", {474, 103, 199, 72}, kText),   // the help box
}};

}  // namespace

std::span<const ControlPlace> MainWindowLayout() {
  return kLayout;
}

const ControlPlace* ControlNamed(const char* name) {
  for (const ControlPlace& place : kLayout) {
    if (std::strcmp(place.name, name) == 0) return &place;
  }
  return nullptr;
}

PixelRect PlaceOf(const char* name) {
  const ControlPlace* control = ControlNamed(name);
  return control != nullptr ? control->geometry : PixelRect{};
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

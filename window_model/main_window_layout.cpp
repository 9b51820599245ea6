// The main window's layout table.
#include "window_model/main_window_layout.h"

#include <array>

namespace inscriber {
inline namespace window_model {
namespace {

using enum ControlRole;
constexpr auto kHand = Pointer::kHand;
constexpr auto kOwn = Pointer::kOwn;
constexpr auto kStretch = PictureFit::kStretchToControl;
constexpr auto kText = ControlKind::kText;
constexpr auto kStrip = ControlKind::kFrameStrip;

constexpr std::array<ControlPlace, 18> kLayout = {{
    PictureRow(kBackground, "Image1", {0, 0, 1000, 800}, "background.png", kOwn, kStretch),
    PictureRow(kSkin, "Image2", {0, 0, 705, 532}, "skin.jpg"),
    // The About glyph's picture is cut to 14 x 10.
    PictureRow(kAboutGlyph, "Image5", {654, 5, 14, 10}, "glyph_about.png", kHand),
    PictureRow(kMinimiseGlyph, "Image4", {668, 5, 14, 14}, "glyph_minimise.png", kHand),
    PictureRow(kCloseGlyph, "Image3", {682, 5, 14, 14}, "glyph_close.png", kHand),
    ButtonRow(kRunButton, "glGraphicButton1", {215, 135, 86, 31},
              {"run_passive.png", "run_active.png", "run_pushed.png"}),
    ButtonRow(kCopyButton, "glGraphicButton2", {305, 135, 106, 31},
              {"copy_passive.png", "copy_active.png", "copy_pushed.png"}),
    PictureRow(kBanner, "Image6", {0, 0, 571, 75}, "banner.jpg", kHand),
    ControlRow(kPreview, "CppWebBrowser1", {223, 206, 449, 266}, ControlKind::kPreview),
    ControlRow(kStyleList, "ListView1", {18, 105, 177, 368}, kText, kHand),
    ControlRow(kWordBox, "Edit1", {226, 104, 177, 21}, kText),
    ControlRow(kFrameLeft, "Panel4", {223, 204, 3, 266}, kStrip),
    ControlRow(kFrameBottom, "Panel3", {223, 468, 449, 4}, kStrip),
    ControlRow(kFrameRight, "Panel2", {670, 204, 3, 266}, kStrip),
    ControlRow(kFrameTop, "Panel1", {225, 206, 449, 3}, kStrip),
    ControlRow(kHelpBox, "Memo2", {474, 103, 199, 72}, kText),
    // On the skin's bars: the choice right of the word panel's title, its status line right of the
    // preview's title.
    ControlRow(kReadingFontChoice, "ComboBox1", {290, 84, 162, 17}, kText, kHand),
    ControlRow(kShapeStatus, "Label1", {306, 187, 260, 15}, ControlKind::kLabel),
}};

}  // namespace

std::span<const ControlPlace> MainWindowLayout() {
  return kLayout;
}

const char* ControlKey(ControlRole role) {
  switch (role) {
    case kBackground:
      return "background";
    case kSkin:
      return "skin";
    case kAboutGlyph:
      return "about-glyph";
    case kMinimiseGlyph:
      return "minimise-glyph";
    case kCloseGlyph:
      return "close-glyph";
    case kRunButton:
      return "run-button";
    case kCopyButton:
      return "copy-button";
    case kBanner:
      return "banner";
    case kPreview:
      return "preview";
    case kStyleList:
      return "style-list";
    case kWordBox:
      return "word-box";
    case kFrameLeft:
      return "frame-left";
    case kFrameBottom:
      return "frame-bottom";
    case kFrameRight:
      return "frame-right";
    case kFrameTop:
      return "frame-top";
    case kHelpBox:
      return "help-box";
    case kReadingFontChoice:
      return "reading-font-choice";
    case kShapeStatus:
      return "shape-status";
    case kSavePageLink:
      return "save-page-link";
    case kAboutWindowBackground:
      return "about-background";
    case kAboutWindowPicture:
      return "about-picture";
    case kAboutWindowTextBox:
      return "about-text-box";
  }
  return "";
}

bool PageHasElementFor(ControlRole role) {
  return role != kBackground && role != kMinimiseGlyph && role != kCloseGlyph &&
         role != kAboutWindowBackground;
}

const ControlPlace* MainWindowControl(ControlRole role) {
  for (const ControlPlace& place : kLayout) {
    if (place.role == role) return &place;
  }
  return nullptr;
}

PixelRect PlaceOf(ControlRole role) {
  const ControlPlace* control = MainWindowControl(role);
  return control != nullptr ? control->geometry : PixelRect{};
}

PixelRect PreviewVisibleArea() {
  const PixelRect left = PlaceOf(kFrameLeft);
  const PixelRect top = PlaceOf(kFrameTop);
  const PixelRect right = PlaceOf(kFrameRight);
  const PixelRect bottom = PlaceOf(kFrameBottom);
  const int visibleLeft = left.left + left.width;
  const int visibleTop = top.top + top.height;
  return {visibleLeft, visibleTop, right.left - visibleLeft, bottom.top - visibleTop};
}

}  // namespace window_model
}  // namespace inscriber

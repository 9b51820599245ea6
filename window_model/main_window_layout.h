// The main window's controls, one row each, in the order they are created, so that a later picture
// is drawn over an earlier one and the text controls, the preview and its frame stand above all
// pictures: each control's place, its pictures, the mouse pointer over it and the face it writes
// in. The Qt window, the Win32 window and the page are all built from it.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>

namespace inscriber {
inline namespace window_model {

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline constexpr PixelSize kMainWindowSize{697, 492};

// What a control shows: a picture, a picture button, text in the window's face that takes the
// keyboard, the preview page, the page's grey (a frame strip), or a line of text in the window's
// face over the skin that takes no keyboard (a label).
enum class ControlKind { kPicture, kPictureButton, kText, kPreview, kFrameStrip, kLabel };

// How a picture fills its control: drawn from the top-left corner and cut to the control, or
// stretched over it.
enum class PictureFit { kCutToControl, kStretchToControl };

// The mouse pointer over a control: the hand over what clicks, else the control's own (the arrow,
// or the text cursor over text that can be typed or selected).
enum class Pointer { kOwn, kHand };

// A picture button's pictures: normally, while the mouse is over it, while it is held down.
struct ButtonPictures {
  const char* passive = nullptr;
  const char* active = nullptr;
  const char* pushed = nullptr;
};

// What a control is for: the one key by which every front end, the hover texts and the Tab order
// know it. The page's element ids and the Qt windows' object names are made from it (ControlKey).
enum class ControlRole {
  kBackground,  // the background strip
  kSkin,        // the window's skin: a press drags the window
  kAboutGlyph,  // opens the About window
  kMinimiseGlyph,
  kCloseGlyph,
  kRunButton,
  kCopyButton,
  kBanner,  // opens the About window
  kPreview,
  kStyleList,
  kWordBox,
  kFrameLeft,  // the four strips over the preview's edges
  kFrameBottom,
  kFrameRight,
  kFrameTop,
  kHelpBox,
  kReadingFontChoice,  // the drop-down of the font the inscription is read in
  kShapeStatus,        // the line saying whether the selected style keeps its shape in it
  kSavePageLink,       // the page's own link that saves main.html; the windows have none
  kAboutWindowBackground,
  kAboutWindowPicture,  // closes the About window
  kAboutWindowTextBox,  // the last role: kEveryControlRole counts up to it
};

// Whether the page has an element of its own for the role. It has none for the minimise and close
// glyphs, since a page cannot minimise or close its browser's window, and it draws the background
// strip and the About window's background as the backgrounds of the page and of the About box.
bool PageHasElementFor(ControlRole role);

// Every role, in the order above, for a walk over all of them.
inline constexpr ControlRole kEveryControlRole[] = {
    ControlRole::kBackground,
    ControlRole::kSkin,
    ControlRole::kAboutGlyph,
    ControlRole::kMinimiseGlyph,
    ControlRole::kCloseGlyph,
    ControlRole::kRunButton,
    ControlRole::kCopyButton,
    ControlRole::kBanner,
    ControlRole::kPreview,
    ControlRole::kStyleList,
    ControlRole::kWordBox,
    ControlRole::kFrameLeft,
    ControlRole::kFrameBottom,
    ControlRole::kFrameRight,
    ControlRole::kFrameTop,
    ControlRole::kHelpBox,
    ControlRole::kReadingFontChoice,
    ControlRole::kShapeStatus,
    ControlRole::kSavePageLink,
    ControlRole::kAboutWindowBackground,
    ControlRole::kAboutWindowPicture,
    ControlRole::kAboutWindowTextBox,
};
static_assert(std::size(kEveryControlRole) ==
                  static_cast<std::size_t>(ControlRole::kAboutWindowTextBox) + 1,
              "every role is in kEveryControlRole");

// The control's key as text, "word-box" for the word box: the page's element id and the Qt
// object name.
const char* ControlKey(ControlRole role);

// Pictures are files of window_model/assets, named without a folder.
struct ControlPlace {
  ControlRole role = ControlRole::kBackground;
  const char* formName = nullptr;  // what the original form called the control; never a key
  PixelRect geometry;              // client coordinates: left, top, width, height
  ControlKind kind = ControlKind::kPicture;
  const char* picture = nullptr;  // a picture control's picture
  PictureFit fit = PictureFit::kCutToControl;
  ButtonPictures buttonPictures;  // a picture button's pictures
  Pointer pointer = Pointer::kOwn;
};

// The rows of a picture, a picture button and any other control.
constexpr ControlPlace PictureRow(ControlRole role, const char* formName, PixelRect place,
                                  const char* picture, Pointer pointer = Pointer::kOwn,
                                  PictureFit fit = PictureFit::kCutToControl) {
  return {role, formName, place, ControlKind::kPicture, picture, fit, {}, pointer};
}

constexpr ControlPlace ButtonRow(ControlRole role, const char* formName, PixelRect place,
                                 ButtonPictures pictures) {
  return {role,    formName, place,    ControlKind::kPictureButton,
          nullptr, {},       pictures, Pointer::kHand};
}

constexpr ControlPlace ControlRow(ControlRole role, const char* formName, PixelRect place,
                                  ControlKind kind, Pointer pointer = Pointer::kOwn) {
  return {role, formName, place, kind, nullptr, {}, {}, pointer};
}

std::span<const ControlPlace> MainWindowLayout();

// The main window's row of that role; nullptr for a role the main window has no control of (the
// page's save link, the About window's controls).
const ControlPlace* MainWindowControl(ControlRole role);

// The geometry of the main window's control of that role; an empty rectangle for a role it has no
// control of.
PixelRect PlaceOf(ControlRole role);

// The part of the preview that its frame strips leave visible, in client coordinates: the page is
// shown whole inside it, its first pixel at the strips' inner edges.
PixelRect PreviewVisibleArea();

// The grey of the site's page, behind the list, the edit, the help box and the preview's frame.
inline constexpr unsigned kPageGrey = 0xEDEDED;

// The skin's title bars: their blue text, and their light blue where a label stands on them.
inline constexpr unsigned kTitleBarText = 0x45688E;
inline constexpr unsigned kTitleBarBlue = 0xE6EBF1;

}  // namespace window_model
}  // namespace inscriber

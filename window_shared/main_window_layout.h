// Where each control of the main window stands: one row per control, in the order the controls are
// created, so that a later picture is drawn over an earlier one and the text controls, the preview
// and its frame stand above all pictures. Both windows, Qt and Win32, place their controls from it.
#pragma once

#include <span>

namespace inscriber {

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

struct ControlPlace {
  const char* name;    // the control's object name
  PixelRect geometry;  // client coordinates: left, top, width, height
};

std::span<const ControlPlace> MainWindowLayout();

// The geometry of the named control of the layout; an empty rectangle for an unknown name.
PixelRect PlaceOf(const char* name);

// The part of the preview that its frame strips leave visible, in client coordinates: the page is
// shown whole inside it, its first pixel at the strips' inner edges.
PixelRect PreviewVisibleArea();

// The grey of the site's page, behind the list, the edit, the help box and the preview's frame.
inline constexpr unsigned kPageGrey = 0xEDEDED;

}  // namespace inscriber

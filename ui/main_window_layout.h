// Where each control of the main window stands: one row per control, in the order the controls are
// created, so that a later picture is drawn over an earlier one and the text controls, the preview
// and its frame stand above all pictures.
#pragma once

#include <QRect>
#include <QSize>
#include <span>

namespace inscriber {

inline constexpr QSize kMainWindowSize{697, 492};

struct ControlPlace {
  const char* name;  // the control's objectName
  QRect geometry;    // client coordinates: left, top, width, height
};

std::span<const ControlPlace> MainWindowLayout();

// The geometry of the named control of the layout; an empty rectangle for an unknown name.
QRect PlaceOf(const char* name);

// The grey of the site's page, behind the list, the edit, the help box and the preview's frame.
inline constexpr unsigned kPageGrey = 0xEDEDED;

}  // namespace inscriber

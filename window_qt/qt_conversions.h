// The shared window values in Qt's own types.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "window_model/main_window_layout.h"
#include "window_model/window_centring.h"

namespace inscriber {
// Translates the toolkit-free window values to Qt types and back, field by field.
inline namespace qt {

// Passes width and height, not corners: left 10 with width 5 gives a right() of 14.
inline QRect ToQRect(PixelRect rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}
inline QSize ToQSize(PixelSize size) {
  return {size.width, size.height};
}
inline PixelSize ToPixelSize(QSize size) {
  return {size.width(), size.height()};
}
inline QPoint ToQPoint(PixelPoint point) {
  return {point.x, point.y};
}
inline QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}
// Newlines go only between lines: "a" and "b" give "a\nb", and no lines give an empty string.
inline QString JoinLines(const std::vector<std::string>& lines) {
  QStringList joined;
  for (const std::string& line : lines) joined.append(ToQString(line));
  return joined.join(QLatin1Char('\n'));
}

}  // namespace qt
}  // namespace inscriber

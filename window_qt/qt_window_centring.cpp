// The centring rule applied to a Qt window on the primary screen.
#include "window_qt/qt_window_centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "window_qt/qt_conversions.h"

namespace inscriber {
inline namespace qt {

void CentreOnPrimaryScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  window.move(
      ToQPoint(CentredOrigin(ToPixelSize(screen->geometry().size()), ToPixelSize(window.size()))));
}

}  // namespace qt
}  // namespace inscriber

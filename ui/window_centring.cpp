// The centring rule and its use on the primary screen.
#include "window_centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace inscriber {

QPoint CentredOrigin(QSize screen, QSize window) {
  // Integer division truncates toward zero: (640 - 697) / 2 is -28, not -29.
  return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

void CentreOnPrimaryScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  window.move(CentredOrigin(screen->geometry().size(), window.size()));
}

}  // namespace inscriber

// Registration of the built-in fonts.
#include "bundled_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include "built_in_resources.h"

namespace inscriber {

void RegisterBundledFonts() {
  LoadBuiltInResources();
  QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/tahoma.ttf"));
  QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/tahomabd.ttf"));
  QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/ms_sans_serif.ttf"));
  QFont::insertSubstitution(QStringLiteral("arial"), QStringLiteral("Liberation Sans"));
}

QFont WindowFont(qreal devicePixelRatio) {
  QFont font(devicePixelRatio == 1.0 ? QStringLiteral("MS Sans Serif") : QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  return font;
}

QFont WindowFont() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return WindowFont(screen != nullptr ? screen->devicePixelRatio() : 1.0);
}

QFont WindowBoldFont() {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  font.setBold(true);
  return font;
}

}  // namespace inscriber

// Registration of the built-in fonts.
#include "window_qt/bundled_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include "window_model/window_font_faces.h"
#include "window_qt/built_in_resources.h"

namespace inscriber {
// Makes the built-in fonts known to Qt and turns the FontFace descriptions of window_model into
// QFont objects sized in pixels.
inline namespace qt {

void RegisterBundledFonts() {
  // Has to come first: the ":/fonts" paths below can be opened only once the resources are loaded.
  LoadBuiltInResources();
  QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/tahoma.ttf"));
  QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/tahomabd.ttf"));
  QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/ms_sans_serif.ttf"));
  QFont::insertSubstitution(QStringLiteral("arial"), QStringLiteral("Liberation Sans"));
}

QFont FontOf(const FontFace& face) {
  QFont font(QString::fromLatin1(face.family));
  font.setPixelSize(face.pixelHeight);
  font.setBold(face.bold);
  return font;
}

QFont WindowFont(qreal devicePixelRatio) {
  // Only a ratio of exactly 1.0 passes true; 1.25 or 2.0 passes false.
  return FontOf(WindowFace(devicePixelRatio == 1.0));
}

QFont WindowFont() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen the ratio counts as 1.0.
  return WindowFont(screen != nullptr ? screen->devicePixelRatio() : 1.0);
}

QFont WindowBoldFont() {
  return FontOf(WindowBoldFace());
}

}  // namespace qt
}  // namespace inscriber

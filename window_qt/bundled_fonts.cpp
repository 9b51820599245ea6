// Registration of the built-in fonts.
#include "bundled_fonts.h"

#include <QFontDatabase>

#include "built_in_resources.h"

namespace inscriber {

void RegisterBundledFonts() {
  LoadBuiltInResources();
  QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/tahoma.ttf"));
  QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/tahomabd.ttf"));
  QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/fonts/ms_sans_serif.ttf"));
  QFont::insertSubstitution(QStringLiteral("arial"), QStringLiteral("Liberation Sans"));
}

QFont WindowFont() {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  return font;
}

QFont WindowBoldFont() {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  font.setBold(true);
  return font;
}

}  // namespace inscriber

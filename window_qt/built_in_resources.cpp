// Loading the library's resource files.
#include "window_qt/built_in_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a function of the global namespace, so it is called from here.
static void LoadResourceFiles() {
  Q_INIT_RESOURCE(resources);
  Q_INIT_RESOURCE(fonts);
}

namespace inscriber {
inline namespace qt {

void LoadBuiltInResources() {
  LoadResourceFiles();
}

QString PictureResource(const char* file) {
  return QStringLiteral(":/pictures/") + QString::fromLatin1(file);
}

}  // namespace qt
}  // namespace inscriber

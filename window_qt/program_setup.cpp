// The program's set-up, before and after the application object exists.
#include "window_qt/program_setup.h"

#include <QApplication>
#include <QIcon>

#include "app/file_size_signal.h"
#include "window_model/window_texts.h"
#include "window_qt/bundled_fonts.h"

namespace inscriber {
inline namespace qt {

void SetUpProcess() {
  inscriber::IgnoreFileSizeSignal();
}

void SetUpProgram() {
  QApplication::setApplicationName(QString::fromStdString(BuiltProgramFacts().name));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon_64.png")));
  RegisterBundledFonts();
}

}  // namespace qt
}  // namespace inscriber

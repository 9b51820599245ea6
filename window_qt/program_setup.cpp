// The program's set-up, before and after the application object exists.
#include "program_setup.h"

#include <QApplication>
#include <QIcon>

#include "bundled_fonts.h"
#include "file_size_signal.h"
#include "window_texts.h"

namespace inscriber {

void SetUpProcess() {
  inscription::IgnoreFileSizeSignal();
}

void SetUpProgram() {
  QApplication::setApplicationName(QString::fromStdString(BuiltProgramFacts().name));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon_64.png")));
  RegisterBundledFonts();
}

}  // namespace inscriber

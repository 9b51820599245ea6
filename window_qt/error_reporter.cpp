// The error box of the Qt window.
#include "window_qt/error_reporter.h"

#include <QApplication>
#include <QMessageBox>

#include "app/error_box_text.h"

namespace inscriber {
inline namespace qt {

void MessageBoxErrorReporter::Report(std::string_view message) {
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(),
                        ErrorBoxMessage(message));
}

QString ErrorBoxMessage(std::string_view message) {
  return QString::fromStdString(inscriber::ErrorBoxText(message));
}

}  // namespace qt
}  // namespace inscriber

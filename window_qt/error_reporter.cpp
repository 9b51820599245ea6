// The error box and the reporting of an action's errors.
#include "error_reporter.h"

#include <QApplication>
#include <QMessageBox>

#include "error_box_text.h"
#include "inscription.h"
#include "page_file.h"

namespace inscriber {

void MessageBoxErrorReporter::Report(const QString& message) {
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(),
                        ErrorBoxMessage(message));
}

QString ErrorBoxMessage(const QString& message) {
  return QString::fromStdString(inscription::ErrorBoxText(message.toStdString()));
}

QString MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const inscription::RenderError& renderError) {
    return QString::fromUtf8(renderError.what());
  } catch (const inscription::SaveError& saveError) {
    return QString::fromUtf8(saveError.what());
  } catch (...) {
    return QString();
  }
}

void ReportFailures(ErrorReporter& reporter, const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    reporter.Report(MessageOf(std::current_exception()));
  }
}

}  // namespace inscriber

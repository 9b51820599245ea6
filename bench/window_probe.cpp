// Starts the main window the way inscriber does and reports the preview's first paint by the
// start-up protocol (INSCRIBER_REPORT_FIRST_PAINT=1), for start-up figures before inscriber
// reports it itself.
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTemporaryDir>
#include <QTimer>

#include "bundled_fonts.h"
#include "error_reporter.h"
#include "first_paint_report.h"
#include "main_window.h"
#include "preview_view.h"

namespace {

// Writes the protocol's line after the first paint of the watched widget, then quits.
class FirstPaintReporter : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !armed_) {
      armed_ = true;
      // Reported once this paint is handled and flushed, back in the event loop.
      QTimer::singleShot(0, this, &FirstPaintReporter::Report);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Report() {
    inscription::bench::WriteFirstPaintLine();
    QCoreApplication::quit();
  }
  bool armed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("inscriber"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
  inscriber::RegisterBundledFonts();
  inscriber::MessageBoxErrorReporter errors;
  const QTemporaryDir pageFolder;
  inscriber::MainWindow window(pageFolder.path().toStdU16String(), errors);
  FirstPaintReporter reporter;
  if (inscription::bench::FirstPaintReportWanted()) {
    window.findChild<inscriber::PreviewView*>()->viewport()->installEventFilter(&reporter);
  }
  window.Start();
  return QApplication::exec();
}

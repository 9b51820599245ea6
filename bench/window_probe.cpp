// Starts the main window the way inscriber does and reports the preview's first paint by the
// start-up protocol (INSCRIBER_REPORT_FIRST_PAINT=1), for start-up figures before inscriber
// reports it itself.
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "bundled_fonts.h"
#include "error_reporter.h"
#include "main_window.h"
#include "preview_view.h"

namespace {

// Writes the protocol's line after the first paint of the watched widget, then quits.
class FirstPaintReporter : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !armed_) {
      armed_ = true;
      // Reported once the paint event is handled, as the window does at the end of its paint.
      QTimer::singleShot(0, this, &FirstPaintReporter::Report);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Report() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "first-paint-epoch-ns %lld\n",
                 static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stderr);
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
  window.findChild<inscriber::PreviewView*>()->viewport()->installEventFilter(&reporter);
  window.Start();
  return QApplication::exec();
}

// An empty Qt Widgets window, the start-up baseline: with INSCRIBER_REPORT_FIRST_PAINT=1 it prints
// "first-paint-epoch-ns <ns>" to stderr once its first paint is done, then quits.
#include <QApplication>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include "first_paint_report.h"

namespace {

class EmptyWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (reported_ || !inscription::bench::FirstPaintReportWanted()) return;
    reported_ = true;
    // Reported once this paint is handled and flushed, back in the event loop.
    QTimer::singleShot(0, this, [] {
      inscription::bench::WriteFirstPaintLine();
      QCoreApplication::quit();
    });
  }

 private:
  bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  EmptyWindow window;
  window.setWindowTitle("empty");
  window.resize(640, 480);
  window.show();
  return QApplication::exec();
}

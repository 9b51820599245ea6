// An empty Qt Widgets window, the start-up baseline: with INSCRIBER_REPORT_FIRST_PAINT=1 it prints
// "first-paint-epoch-ns <ns>" to stderr when its first paint is done, then quits.
#include <QApplication>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool FirstPaintReportWanted() {
  const char* value = std::getenv("INSCRIBER_REPORT_FIRST_PAINT");
  return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

class EmptyWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (reported_ || !FirstPaintReportWanted()) return;
    reported_ = true;
    // Reported once this paint is handled and flushed, back in the event loop.
    QTimer::singleShot(0, this, &EmptyWindow::Report);
  }

 private:
  void Report() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "first-paint-epoch-ns %lld\n",
                 static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stderr);
    QCoreApplication::quit();
  }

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

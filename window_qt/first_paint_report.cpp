// Reports a widget's first paint on standard error for start-up timing.
#include "window_qt/first_paint_report.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace inscriber {
inline namespace qt {
namespace {

class FirstPaintReporter : public QObject {
 public:
  using QObject::QObject;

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
  static void Report() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "first-paint-epoch-ns %lld\n",
                 static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stderr);
    QCoreApplication::quit();
  }

  bool armed_ = false;
};

}  // namespace

bool FirstPaintReportWanted() {
  const QByteArray value = qgetenv("INSCRIBER_REPORT_FIRST_PAINT");
  return !value.isEmpty() && value != "0";
}

void ReportFirstPaintOf(QWidget& widget) {
  widget.installEventFilter(new FirstPaintReporter(&widget));
}

}  // namespace qt
}  // namespace inscriber

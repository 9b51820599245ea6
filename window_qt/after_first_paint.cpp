// Watches a widget's first paint and then runs the work put off until it.
#include "window_qt/after_first_paint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace inscriber {
inline namespace qt {
namespace {

class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget& widget, std::function<void()> work)
      : QObject(&widget), work_(std::move(work)) {
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // A zero-time timer fires once the paint that started it has been flushed to the screen.
      QTimer::singleShot(0, watched, std::move(work_));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void AfterFirstPaintOf(QWidget& widget, std::function<void()> work) {
  new FirstPaintWatch(widget, std::move(work));
}

}  // namespace qt
}  // namespace inscriber

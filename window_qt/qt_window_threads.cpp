// A one-thread pool for the work and queued calls back to the window's object.
#include "window_qt/qt_window_threads.h"

#include <utility>

namespace inscriber {
inline namespace qt {

QtWindowThreads::QtWindowThreads(QObject& window) : window_(window) {
  worker_.setMaxThreadCount(1);
}

QtWindowThreads::~QtWindowThreads() {
  worker_.waitForDone();
}

void QtWindowThreads::OnWorker(std::function<void()> work) {
  worker_.start(std::move(work));
}

void QtWindowThreads::OnWindowThread(std::function<void()> work) {
  QMetaObject::invokeMethod(&window_, std::move(work), Qt::QueuedConnection);
}

}  // namespace qt
}  // namespace inscriber

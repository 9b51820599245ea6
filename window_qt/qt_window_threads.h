// The Qt window's worker thread, one task at a time in order, and the way back to its own thread.
#pragma once

#include <QObject>
#include <QThreadPool>

#include "desktop/background_runs.h"

namespace inscriber {
inline namespace qt {

class QtWindowThreads : public WindowThreads {
 public:
  // Work for the window's thread is queued to the window's object.
  explicit QtWindowThreads(QObject& window);
  // Waits for the work under way.
  ~QtWindowThreads() override;

  void OnWorker(std::function<void()> work) override;
  void OnWindowThread(std::function<void()> work) override;

 private:
  QObject& window_;
  QThreadPool worker_;
};

}  // namespace qt
}  // namespace inscriber

// The Windows window's worker thread, one task at a time in order, and the way back to the
// window's thread through its message queue.
#pragma once

#include <windows.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "desktop/background_runs.h"

namespace inscriber {
inline namespace win32 {

class Win32WindowThreads : public WindowThreads {
 public:
  // The message that carries work to the window's thread; the window's procedure hands its lParam
  // to RunPosted.
  static constexpr UINT kWorkForWindow = WM_APP + 1;

  explicit Win32WindowThreads(HWND window);
  // Waits for the task under way; the ones not yet started are dropped.
  ~Win32WindowThreads() override;
  Win32WindowThreads(const Win32WindowThreads&) = delete;
  Win32WindowThreads& operator=(const Win32WindowThreads&) = delete;

  void OnWorker(std::function<void()> work) override;
  void OnWindowThread(std::function<void()> work) override;

  // Runs the work a kWorkForWindow message carries.
  static void RunPosted(LPARAM work);

 private:
  void Serve();

  HWND window_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace win32
}  // namespace inscriber

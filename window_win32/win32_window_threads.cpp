// One worker thread serving a queue, and work posted to the window as a message.
#include "window_win32/win32_window_threads.h"

#include <memory>
#include <utility>

namespace inscriber {
inline namespace win32 {

Win32WindowThreads::Win32WindowThreads(HWND window)
    : window_(window), worker_([this] { Serve(); }) {}

Win32WindowThreads::~Win32WindowThreads() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_one();
  worker_.join();
}

void Win32WindowThreads::OnWorker(std::function<void()> work) {
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  wake_.notify_one();
}

void Win32WindowThreads::OnWindowThread(std::function<void()> work) {
  auto posted = std::make_unique<std::function<void()>>(std::move(work));
  // A window already gone takes no more messages: the work is dropped with it.
  if (PostMessageW(window_, kWorkForWindow, 0, reinterpret_cast<LPARAM>(posted.get()))) {
    posted.release();
  }
}

void Win32WindowThreads::RunPosted(LPARAM work) {
  const std::unique_ptr<std::function<void()>> posted(
      reinterpret_cast<std::function<void()>*>(work));
  (*posted)();
}

void Win32WindowThreads::Serve() {
  for (;;) {
    std::function<void()> work;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      work = std::move(queue_.front());
      queue_.pop_front();
    }
    work();
  }
}

}  // namespace win32
}  // namespace inscriber

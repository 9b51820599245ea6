// Run for a window that keeps answering during a long render: a long word's render, its page and
// the page's saving are done on the window's worker thread, one run at a time in the order asked,
// and the rest on the window's own thread; a later Run supersedes one still rendering, which then
// neither saves nor shows. Short words run in place.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "app/inscriber_session.h"
#include "window_model/window_actions.h"

namespace inscriber {
inline namespace desktop {

// How a window runs work away from its thread and back on it.
class WindowThreads {
 public:
  virtual ~WindowThreads() = default;
  // On the window's one worker thread, after the work given before.
  virtual void OnWorker(std::function<void()> work) = 0;
  // On the window's own thread, from any thread.
  virtual void OnWindowThread(std::function<void()> work) = 0;
};

class BackgroundRuns {
 public:
  // What the window does around a run: shows the cleaned word, shows that it is busy (or no
  // longer), and readies a saved page's clipboard text on the worker, as far as it can (may be
  // empty).
  struct WindowSide {
    std::function<void()> showWord;
    std::function<void(bool busy)> showBusy;
    std::function<void(const inscriber::PreparedRun&)> readyOnWorker;
  };

  BackgroundRuns(inscriber::InscriberSession& session, ErrorReporter& errors,
                 WindowThreads& threads, WindowSide window);

  // Run with the word and the style of the index, as RunStyle does.
  void Run(std::u32string word, int styleIndex, inscriber::RenderOptions options = {});
  // Whether a long word's render is still under way.
  bool Rendering() const { return runsFinished_ != runsAsked_; }

 private:
  void RunAway(int styleIndex, inscriber::RenderOptions options, unsigned long ticket);

  inscriber::InscriberSession& session_;
  ErrorReporter& errors_;
  WindowThreads& threads_;
  WindowSide window_;
  // Runs counted, so that only the last one asked saves and shows its result; the worker reads the
  // count too.
  std::atomic<unsigned long> runsAsked_ = 0;
  unsigned long runsFinished_ = 0;
};

}  // namespace desktop
}  // namespace inscriber

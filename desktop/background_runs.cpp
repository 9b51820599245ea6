// Long words rendered on the window's worker thread, shown on its own thread.
#include "desktop/background_runs.h"

#include <memory>
#include <optional>
#include <utility>

namespace inscriber {
inline namespace desktop {

BackgroundRuns::BackgroundRuns(inscriber::InscriberSession& session, ErrorReporter& errors,
                               WindowThreads& threads, WindowSide window)
    : session_(session), errors_(errors), threads_(threads), window_(std::move(window)) {}

void BackgroundRuns::Run(std::u32string word, int styleIndex, inscriber::RenderOptions options) {
  // A short word runs in place, unless a long one is still rendering: then it queues behind it,
  // so that the pages are saved in the order asked.
  const bool inPlace = word.size() <= kLongestWordRunInPlace && !Rendering();
  const unsigned long ticket = ++runsAsked_;
  if (inPlace) {
    runsFinished_ = ticket;
    RunStyle(session_, errors_, std::move(word), styleIndex, window_.showWord, options);
    return;
  }
  session_.SetWord(std::move(word));
  RunAway(styleIndex, std::move(options), ticket);
}

void BackgroundRuns::RunAway(int styleIndex, inscriber::RenderOptions options,
                             unsigned long ticket) {
  window_.showBusy(true);
  threads_.OnWorker([this, word = session_.Word(), styleIndex, options, ticket] {
    auto prepared = std::make_shared<std::optional<inscriber::PreparedRun>>();
    try {
      *prepared = session_.PrepareRun(word, styleIndex, options);
      if (*prepared && ticket == runsAsked_) {
        session_.SavePreparedPage(**prepared);
        if (window_.readyOnWorker) window_.readyOnWorker(**prepared);
      }
    } catch (...) {
      inscriber::PreparedRun failed;
      failed.styleIndex = static_cast<std::size_t>(styleIndex);
      failed.cleanedWord = word;
      failed.failure = std::current_exception();
      *prepared = std::move(failed);
    }
    threads_.OnWindowThread([this, prepared, ticket] {
      if (ticket != runsAsked_) return;
      runsFinished_ = ticket;
      window_.showBusy(false);
      if (*prepared) FinishRun(session_, errors_, std::move(**prepared), window_.showWord);
    });
  });
}

}  // namespace desktop
}  // namespace inscriber

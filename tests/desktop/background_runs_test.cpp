// A long word's run away from the window's thread: nothing shows before the window's thread takes
// the result; a later Run supersedes one under way, which neither saves nor shows; a short word
// waits behind a long one; the busy mark lasts until the last run is over; a failure is reported
// on the window's thread.
#include "desktop/background_runs.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/app/recording_output.h"

namespace inscriber {
namespace {

// The worker's and the window's work held until the test lets it run.
class HeldThreads : public WindowThreads {
 public:
  void OnWorker(std::function<void()> work) override { worker.push_back(std::move(work)); }
  void OnWindowThread(std::function<void()> work) override { window.push_back(std::move(work)); }

  static void RunFirst(std::deque<std::function<void()>>& queue) {
    const std::function<void()> work = std::move(queue.front());
    queue.pop_front();
    work();
  }
  void RunAll() {
    while (!worker.empty() || !window.empty()) RunFirst(worker.empty() ? window : worker);
  }

  std::deque<std::function<void()>> worker;
  std::deque<std::function<void()>> window;
};

class RecordingReporter : public ErrorReporter {
 public:
  void Report(std::string_view message) override { messages.emplace_back(message); }
  std::vector<std::string> messages;
};

class BackgroundRunsTest : public inscriber::testing::RecordedHandoverTest {
 protected:
  std::string SavedPage() const {
    std::ifstream file(folder_ / "main.html", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  inscriber::InscriberSession session_{handover_};
  RecordingReporter errors_;
  HeldThreads threads_;
  std::vector<bool> busy_;
  int wordsShown_ = 0;
  BackgroundRuns runs_{
      session_, errors_, threads_,
      BackgroundRuns::WindowSide{
          [this] { ++wordsShown_; }, [this](bool busy) { busy_.push_back(busy); }, {}}};
};

const std::u32string kLongWord(kLongestWordRunInPlace + 1, U'Ж');
const std::u32string kLongerWord(kLongestWordRunInPlace + 7, U'Д');

TEST_F(BackgroundRunsTest, ALongWordShowsOnlyWhenTheWindowsThreadTakesIt) {
  runs_.Run(kLongWord, 1);
  EXPECT_TRUE(runs_.Rendering());
  EXPECT_EQ(busy_, std::vector<bool>{true});
  HeldThreads::RunFirst(threads_.worker);
  // The page is saved on the worker; nothing is shown or copied there.
  EXPECT_TRUE(log_.events.empty());
  const auto expected = session_.PrepareRun(kLongWord, 1);
  ASSERT_TRUE(expected);
  EXPECT_EQ(SavedPage(), expected->pageBytes);
  threads_.RunAll();
  EXPECT_FALSE(runs_.Rendering());
  EXPECT_EQ(log_.events, (std::vector<std::string>{"view", "clipboard"}));
  EXPECT_EQ(clipboard_.text, expected->clipboardText);
  EXPECT_EQ(busy_, (std::vector<bool>{true, false}));
  EXPECT_EQ(wordsShown_, 1);
  EXPECT_TRUE(errors_.messages.empty());
}

TEST_F(BackgroundRunsTest, ALaterRunSupersedesOneUnderWayAndAShortWordWaitsBehind) {
  runs_.Run(kLongWord, 0);
  runs_.Run(kLongerWord, 0);
  runs_.Run(U"Да", 1);  // short, but behind the long ones: run away too
  EXPECT_EQ(threads_.worker.size(), 3u);
  threads_.RunAll();
  // Only the last run saved, showed and copied.
  const auto expected = session_.PrepareRun(U"Да", 1);
  ASSERT_TRUE(expected);
  EXPECT_EQ(log_.events, (std::vector<std::string>{"view", "clipboard"}));
  EXPECT_EQ(SavedPage(), expected->pageBytes);
  EXPECT_EQ(clipboard_.text, expected->clipboardText);
  EXPECT_EQ(session_.Word(), U"Да");
  EXPECT_EQ(wordsShown_, 1);
  EXPECT_EQ(busy_.back(), false);
  EXPECT_FALSE(runs_.Rendering());
  // With nothing under way, a short word runs at once.
  runs_.Run(U"Ура", 0);
  EXPECT_TRUE(threads_.worker.empty());
  EXPECT_EQ(session_.Word(), U"Ура");
}

TEST_F(BackgroundRunsTest, AFailureAwayIsReportedOnTheWindowsThread) {
  const std::u32string nothingToDraw(kLongestWordRunInPlace + 1, U'!');
  runs_.Run(nothingToDraw, 0);
  HeldThreads::RunFirst(threads_.worker);
  EXPECT_TRUE(errors_.messages.empty());
  threads_.RunAll();
  EXPECT_EQ(errors_.messages, std::vector<std::string>{"Range check error"});
  EXPECT_EQ(wordsShown_, 1);  // the cleaned word is shown, as a failed Run in place shows it
  EXPECT_TRUE(log_.events.empty());
  EXPECT_FALSE(runs_.Rendering());
}

}  // namespace
}  // namespace inscriber

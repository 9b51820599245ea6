// The hand-over of a result: save, show, copy in that order after a render, copy first at start-up,
// and nothing after a save that fails.
#include "app/result_handover.h"

#include <gtest/gtest.h>

#include <array>

#include "app/page_file.h"
#include "app/preview_page.h"
#include "tests/app/recording_output.h"

namespace inscriber {
namespace {

namespace fs = std::filesystem;

class ResultHandoverTest : public testing::RecordedHandoverTest {
 protected:
  const std::array<std::string, 2> pageRows_ = {"&#9552;", "&#9553;"};
  const std::array<std::string, 2> characterRows_ = {"═", "║"};
};

TEST_F(ResultHandoverTest, RenderResultIsSavedShownThenCopied) {
  handover_.ShowResult("Да", pageRows_, characterRows_, PageLettering::kBoxDrawing);

  EXPECT_EQ(log_.events, (std::vector<std::string>{"view", "clipboard"}));
  EXPECT_EQ(log_.pageExisted, (std::vector<bool>{true, true})) << "the page is saved first";
  EXPECT_EQ(view_.shownPage, PreviewPagePath(folder_));
  EXPECT_EQ(view_.shownLettering, PageLettering::kBoxDrawing);
  EXPECT_EQ(clipboard_.text, "═\r\n║\r\n");
}

TEST_F(ResultHandoverTest, SampleReachesTheClipboardBeforeThePageIsSaved) {
  handover_.ShowSample("Пример", pageRows_);

  EXPECT_EQ(log_.events, (std::vector<std::string>{"clipboard", "view"}));
  EXPECT_EQ(log_.pageExisted, (std::vector<bool>{false, true}));
  EXPECT_EQ(view_.shownLettering, PageLettering::kTahomaRows);
}

TEST_F(ResultHandoverTest, FailedSaveStopsTheLaterSteps) {
  fs::create_directory(folder_ / "main.html");

  EXPECT_THROW(handover_.ShowResult("Да", pageRows_, characterRows_, PageLettering::kBoxDrawing),
               SaveError);
  EXPECT_TRUE(log_.events.empty()) << "neither the view nor the clipboard is touched";

  EXPECT_THROW(handover_.ShowSample("Пример", pageRows_), SaveError);
  EXPECT_EQ(log_.events, std::vector<std::string>{"clipboard"}) << "the sample is already copied";
}

TEST_F(ResultHandoverTest, NoLinesLeaveTheClipboardAsTheUserHadIt) {
  // A word of spaces draws no row: copying nothing would only wipe what the user had copied.
  handover_.ShowResult("   ", {}, {}, PageLettering::kTahomaRows);
  handover_.CopyLines({});
  EXPECT_EQ(log_.events, std::vector<std::string>{"view"});

  handover_.CopyLines(characterRows_);
  EXPECT_EQ(clipboard_.text, "═\r\n║\r\n");
}

}  // namespace
}  // namespace inscriber

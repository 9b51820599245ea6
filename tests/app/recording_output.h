// A page view and a clipboard sink that record what they are given, and in which order, together
// with whether main.html existed at that moment.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/result_handover.h"

namespace inscriber::testing {

struct OutputLog {
  std::vector<std::string> events;  // "view" and "clipboard", in the order they happened
  std::filesystem::path pageFile;   // where the page is saved, to record whether it existed
  std::vector<bool> pageExisted;    // one entry per event

  void Record(const char* event) {
    events.emplace_back(event);
    pageExisted.push_back(std::filesystem::exists(pageFile));
  }
};

class RecordingPageView : public PageView {
 public:
  explicit RecordingPageView(OutputLog& log) : log_(log) {}
  void ShowPage(const std::filesystem::path& page, PageLettering lettering) override {
    log_.Record("view");
    shownPage = page;
    shownLettering = lettering;
  }

  std::filesystem::path shownPage;
  PageLettering shownLettering = PageLettering::kTahomaRows;

 private:
  OutputLog& log_;
};

class RecordingClipboard : public ClipboardSink {
 public:
  explicit RecordingClipboard(OutputLog& log) : log_(log) {}
  void PutText(std::string_view copied) override {
    log_.Record("clipboard");
    text = copied;
  }

  std::string text;

 private:
  OutputLog& log_;
};

// A fresh page folder and a hand-over whose page view and clipboard record what they are given.
class RecordedHandoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    log_.pageFile = folder_ / "main.html";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Set before the hand-over below is built with it.
  std::filesystem::path folder_ = FolderOfThisTest();
  OutputLog log_;
  RecordingPageView view_{log_};
  RecordingClipboard clipboard_{log_};
  ResultHandover handover_{folder_, view_, clipboard_};

 private:
  static std::filesystem::path FolderOfThisTest() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           ("inscriber-" + std::string(test->test_suite_name()) + "-" + test->name());
  }
};

}  // namespace inscriber::testing

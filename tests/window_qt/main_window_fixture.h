// A main window built in a temporary folder, with an error reporter that records instead of
// showing a box, and helpers to reach its controls by name.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QStringList>
#include <filesystem>
#include <memory>

#include "tests/support/file_bytes.h"
#include "window_qt/error_reporter.h"
#include "window_qt/main_window.h"

namespace inscriber::testing {

// Gives each test its own window, working folder and error record, so that one test's page,
// clipboard text or messages don't reach the next. SetUp() builds the window without starting it;
// a test that needs it started calls Start() itself. The reporter keeps messages as passed,
// without the full stop that the message box adds.
class RecordingErrorReporter : public ErrorReporter {
 public:
  void Report(std::string_view message) override {
    messages.append(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
  }
  QStringList messages;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("inscriber-window-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // The clipboard belongs to the whole application and could still hold an earlier test's text.
    QApplication::clipboard()->clear();
    window_ = std::make_unique<MainWindow>(folder_, errors_);
  }
  void TearDown() override {
    // The window is destroyed while its folder and its reporter still exist.
    window_.reset();
    std::filesystem::remove_all(folder_);
  }

  template <typename Control = QWidget>
  Control* Find(const char* name) const {
    auto* control = window_->findChild<Control*>(QString::fromLatin1(name));
    // A wrong name or a wrong control type fails the test here but doesn't stop it: the caller
    // still gets the null pointer.
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  std::filesystem::path PagePath() const { return folder_ / "main.html"; }
  std::string PageFile() const { return inscriber::testing::ReadFileBytes(PagePath()); }
  static QString Clipboard() { return QApplication::clipboard()->text(); }

  std::filesystem::path folder_;
  RecordingErrorReporter errors_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace inscriber::testing

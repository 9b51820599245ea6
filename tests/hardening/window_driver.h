// Drives the main window in process as a user does: types or pastes into word-box, picks a style in
// style-list and clicks Run (run-button) and Copy (copy-button); errors are recorded.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>

#include "window_qt/error_reporter.h"
#include "window_qt/main_window.h"

class QLineEdit;

namespace inscriber::testing {

// Keeps the messages the window reports instead of showing a box.
class RecordingErrorReporter : public inscriber::ErrorReporter {
 public:
  void Report(std::string_view message) override {
    messages.append(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
  }
  QStringList messages;
};

class WindowDriver {
 public:
  // Builds and starts the window with main.html in the given folder.
  explicit WindowDriver(const std::filesystem::path& pageFolder);
  ~WindowDriver();

  void Paste(const QString& text);  // replaces the word through the clipboard
  void Type(const QString& text);   // replaces the word key by key
  void SelectStyle(int index);
  void ClickRun();
  void ClickCopy();

  QString Word() const;
  QString ClipboardText() const;
  std::string PageBytes() const;  // main.html as it is on disk
  std::filesystem::path PagePath() const { return pageFolder_ / "main.html"; }
  // Anything in the page folder besides main.html.
  std::size_t StrayFiles() const;
  bool Usable() const;  // shown, enabled and answering to input
  RecordingErrorReporter& Errors() { return errors_; }

 private:
  void Click(const char* button);

  std::filesystem::path pageFolder_;
  RecordingErrorReporter errors_;
  std::unique_ptr<inscriber::MainWindow> window_;
  QLineEdit* edit_ = nullptr;
};

}  // namespace inscriber::testing

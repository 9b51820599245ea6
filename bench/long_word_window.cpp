// Measures the Qt window with one long pasted word: the time the paste blocks the window, the time
// the Run click's handler takes, the longest time the window does not answer from a Run click
// until its preview has painted (a 5 ms
// heartbeat on the window's thread), the time to the painted result, and the memory before, at
// the peak and after. One word per process, so that the peak is this word's; run it under Xvfb
// (bench/long_words_window.sh does).
// Usage: long_word_window <standard|old> <letters> [window.png]
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "bench/paint_watcher.h"
#include "window_qt/error_reporter.h"
#include "window_qt/main_window.h"
#include "window_qt/preview_view.h"
#include "window_qt/style_list_view.h"
#include "window_qt/three_state_picture_button.h"

namespace {

// A value of /proc/self/status in MB: VmRSS now, VmHWM the peak.
long StatusMegabytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field) + 1) / 1000;
  }
  return -1;
}

class QuietReporter : public inscriber::ErrorReporter {
 public:
  void Report(std::string_view message) override {
    std::fprintf(stderr, "error: %.*s\n", static_cast<int>(message.size()), message.data());
  }
};

void ProcessEventsFor(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fputs("usage: long_word_window <standard|old> <letters> [window.png]\n", stderr);
    return 2;
  }
  QApplication application(argc, argv);
  const bool old = std::strcmp(argv[1], "old") == 0;
  const int letters = std::atoi(argv[2]);
  QString word;
  while (word.size() < letters) word += QStringLiteral("Пример0ёЖ");
  word.truncate(letters);

  QTemporaryDir pageFolder;
  QuietReporter errors;
  inscriber::MainWindow window(pageFolder.path().toStdU16String(), errors);
  auto* box = window.findChild<QLineEdit*>(QStringLiteral("word-box"));
  auto* run = window.findChild<inscriber::ThreeStatePictureButton*>(QStringLiteral("run-button"));
  auto* styles = window.findChild<inscriber::StyleListView*>();
  auto* preview = window.findChild<inscriber::PreviewView*>();
  PaintWatcher watcher;
  preview->installEventFilter(&watcher);
  for (QWidget* child : preview->findChildren<QWidget*>()) child->installEventFilter(&watcher);
  window.show();
  window.Start();
  styles->SelectStyle(old ? 1 : 0);
  ProcessEventsFor(500);
  const long before = StatusMegabytes("VmRSS:");

  QElapsedTimer clock;
  clock.start();
  box->setText(word);
  box->repaint();
  const qint64 paste = clock.elapsed();
  ProcessEventsFor(200);

  // The heartbeat notes the longest gap between two of its beats.
  qint64 lastBeat = clock.elapsed();
  qint64 longestGap = 0;
  QTimer heartbeat;
  QObject::connect(&heartbeat, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    longestGap = std::max(longestGap, now - lastBeat);
    lastBeat = now;
  });
  heartbeat.start(5);
  ProcessEventsFor(50);
  watcher.painted = false;
  const qint64 clicked = clock.elapsed();
  qint64 runHandler = 0;
  QTimer::singleShot(0, [&] {
    const qint64 start = clock.elapsed();
    QTest::mouseClick(run, Qt::LeftButton);
    runHandler = clock.elapsed() - start;
  });
  // The result is there when the preview has painted after a long page's rows were laid out.
  while (!watcher.painted || clock.elapsed() - clicked < 50 || window.Rendering() ||
         !preview->WaitForLongRows(0)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!preview->WaitForLongRows(0)) watcher.painted = false;
  }
  const qint64 result = clock.elapsed() - clicked;
  ProcessEventsFor(1000);
  heartbeat.stop();
  if (argc == 4) window.grab().save(QString::fromLocal8Bit(argv[3]));
  std::printf("| %d | %s | %lld | %lld | %lld | %lld | %ld / %ld / %ld |\n", letters, argv[1],
              static_cast<long long>(paste), static_cast<long long>(runHandler),
              static_cast<long long>(longestGap), static_cast<long long>(result), before,
              StatusMegabytes("VmHWM:"), StatusMegabytes("VmRSS:"));
  return 0;
}

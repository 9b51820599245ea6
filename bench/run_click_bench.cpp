// Times a Run click in the window for a 20-letter word, from the click to the repainted preview,
// in both styles; run it under Xvfb (bench/run_click.sh does).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QVector>
#include <array>
#include <stdexcept>

#include "bench/paint_watcher.h"
#include "window_qt/error_reporter.h"
#include "window_qt/main_window.h"
#include "window_qt/preview_view.h"
#include "window_qt/style_list_view.h"
#include "window_qt/three_state_picture_button.h"

namespace {

// Two different words of twenty letters, taken in turn so that every Run changes the page.
const std::array<QString, 2> kWords = {QStringLiteral("ПРИВЕТ2024мирНАДПИСЬ"),
                                       QStringLiteral("Съешь5ещёэтихмягких7")};

// Keeps the window's errors; a benchmark with an error is not a measure of Run.
class RecordingReporter : public inscriber::ErrorReporter {
 public:
  QVector<QString> messages;
  void Report(std::string_view message) override {
    messages.push_back(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
  }
};

// The shown window and the controls a Run click goes through.
struct Window {
  QTemporaryDir pageFolder;
  RecordingReporter errors;
  inscriber::MainWindow window{pageFolder.path().toStdU16String(), errors};
  QLineEdit* word = window.findChild<QLineEdit*>(QStringLiteral("word-box"));
  inscriber::ThreeStatePictureButton* run =
      window.findChild<inscriber::ThreeStatePictureButton*>(QStringLiteral("run-button"));
  inscriber::StyleListView* styles = window.findChild<inscriber::StyleListView*>();
  inscriber::PreviewView* preview = window.findChild<inscriber::PreviewView*>();
  PaintWatcher watcher;
};

// Processes events until the preview has painted, for at most two seconds.
void WaitForPreviewPaint(const PaintWatcher& watcher) {
  QElapsedTimer timer;
  timer.start();
  while (!watcher.painted) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (timer.elapsed() > 2000) throw std::runtime_error("the preview was not repainted");
  }
}

void RunClickToRepaint(benchmark::State& state, Window& window) {
  window.styles->SelectStyle(static_cast<int>(state.range(0)));
  std::size_t turn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    window.word->setText(kWords[turn++ % kWords.size()]);
    QCoreApplication::processEvents();
    window.watcher.painted = false;
    state.ResumeTiming();
    QTest::mouseClick(window.run, Qt::LeftButton);
    WaitForPreviewPaint(window.watcher);
  }
  state.counters["preview_chars"] =
      static_cast<double>(window.preview->document()->characterCount());
  if (!window.errors.messages.isEmpty()) state.SkipWithError("Run reported an error");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  Window window;
  if (!window.word || !window.run || !window.styles || !window.preview) {
    std::fputs("run_click_bench: the window's controls were not found\n", stderr);
    return 1;
  }
  window.preview->viewport()->installEventFilter(&window.watcher);
  window.window.Start();
  WaitForPreviewPaint(window.watcher);

  benchmark::RegisterBenchmark(
      "RunClickToRepaint/20_letters",
      [&window](benchmark::State& state) { RunClickToRepaint(state, window); })
      ->ArgName("style")
      ->Arg(0)
      ->Arg(1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

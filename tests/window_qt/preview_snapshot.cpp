// Shows a page file in the main window's preview and saves the part of the window the user sees of
// it, inside the frame strips, to compare the view with a browser's rendering of the same page at
// the same visible size.
// With --row-by-row the page is drawn row by row, only the part in sight, however small it is.
// Usage: preview_snapshot <main.html> <standard|old> <picture.png> [--row-by-row]
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "window_model/main_window_layout.h"
#include "window_qt/error_reporter.h"
#include "window_qt/main_window.h"
#include "window_qt/preview_view.h"
#include "window_qt/program_setup.h"
#include "window_qt/qt_conversions.h"

namespace {

class IgnoringErrorReporter : public inscriber::ErrorReporter {
 public:
  void Report(std::string_view) override {}
};

}  // namespace

int main(int argc, char** argv) {
  const bool rowByRow = argc == 5 && std::strcmp(argv[4], "--row-by-row") == 0;
  if (argc != 4 && !rowByRow) {
    std::fputs("usage: preview_snapshot <main.html> <standard|old> <picture.png> [--row-by-row]\n",
               stderr);
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  inscriber::SetUpProcess();
  QApplication application(argc, argv);
  inscriber::SetUpProgram();
  const std::filesystem::path page = std::filesystem::absolute(argv[1]);
  IgnoringErrorReporter errors;
  inscriber::MainWindow window(page.parent_path() / "snapshot-window", errors);
  std::filesystem::create_directories(page.parent_path() / "snapshot-window");
  window.Start();
  auto* view = window.findChild<inscriber::PreviewView*>(QStringLiteral("preview"));
  const auto lettering = std::strcmp(argv[2], "old") == 0 ? inscriber::PageLettering::kBoxDrawing
                                                          : inscriber::PageLettering::kTahomaRows;
  if (rowByRow) view->SetLongestLaidOutPage(0);
  view->ShowPage(page, lettering);
  view->WaitForLongRows(60000);
  QCoreApplication::processEvents();
  const QPixmap shot = window.grab(inscriber::ToQRect(inscriber::PreviewVisibleArea()));
  return shot.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}

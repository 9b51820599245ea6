// inscriber: shows the main window with the sample inscription; a page that cannot be saved at
// start-up is reported and ends the program before any window is shown.
#include <QApplication>
#include <exception>
#include <filesystem>
#include <future>

#include "app/available_styles.h"
#include "app/user_style_folder.h"
#include "desktop/page_folder.h"
#include "window_qt/error_reporter.h"
#include "window_qt/first_paint_report.h"
#include "window_qt/main_window.h"
#include "window_qt/program_setup.h"

int main(int argc, char** argv) {
  inscriber::SetUpProcess();
  // The user's style folder is read while the toolkit starts; with many files that is most of what
  // they cost the first paint. The folder is looked up here, before the toolkit may set variables.
  std::future<inscriber::AvailableStyles> styles = std::async(
      std::launch::async | std::launch::deferred, [folder = inscriber::UserStyleFolder()] {
        return inscriber::LoadAvailableStylesFrom(folder, inscriber::StyleReading::kHeaders);
      });
  QApplication application(argc, argv);
  inscriber::SetUpProgram();
  inscriber::MessageBoxErrorReporter errors;
  try {
    const std::filesystem::path programFolder =
        QCoreApplication::applicationDirPath().toStdU16String();
    inscriber::MainWindow window(inscriber::PreparePageFolder(programFolder), styles.get(), errors);
    if (inscriber::FirstPaintReportWanted()) window.ReportFirstPreviewPaint();
    window.Start();
    return QApplication::exec();
  } catch (...) {
    errors.Report(inscriber::MessageOf(std::current_exception()));
    return 1;
  }
}

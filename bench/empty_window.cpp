// An empty Qt Widgets window, the start-up baseline: with INSCRIBER_REPORT_FIRST_PAINT=1 it reports
// its first paint the way inscriber reports its preview's, then quits.
#include <QApplication>
#include <QWidget>

#include "window_qt/first_paint_report.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("empty"));
  window.resize(640, 480);
  if (inscriber::FirstPaintReportWanted()) inscriber::ReportFirstPaintOf(window);
  window.show();
  return QApplication::exec();
}

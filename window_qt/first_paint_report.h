// Start-up measurement: with INSCRIBER_REPORT_FIRST_PAINT set, a program reports when a widget was
// first painted and quits, so that start-up can be timed from outside.
#pragma once

class QWidget;

namespace inscriber {
inline namespace qt {

// True when INSCRIBER_REPORT_FIRST_PAINT is set to anything but "" or "0".
bool FirstPaintReportWanted();

// After the widget's first paint has been handled, writes "first-paint-epoch-ns <nanoseconds since
// the Unix epoch>" to standard error and quits the application.
void ReportFirstPaintOf(QWidget& widget);

}  // namespace qt
}  // namespace inscriber

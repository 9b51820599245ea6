// Work put off until a widget is first on the screen, so that start-up shows the window first.
#pragma once

#include <functional>

class QWidget;

namespace inscriber {
inline namespace qt {

// Runs the work once, on the widget's thread, after the widget's first paint has been handled;
// nothing runs when the widget is gone first.
void AfterFirstPaintOf(QWidget& widget, std::function<void()> work);

}  // namespace qt
}  // namespace inscriber

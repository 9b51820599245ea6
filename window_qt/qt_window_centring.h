// Centres a Qt window on the primary screen by the shared centring rule.
#pragma once

class QWidget;

namespace inscriber {
inline namespace qt {

// Moves the window to the centred origin for the primary screen as it is now.
void CentreOnPrimaryScreen(QWidget& window);

}  // namespace qt
}  // namespace inscriber

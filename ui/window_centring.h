// Centres a window on the primary screen: half of the free space on each side, halves dropped
// toward zero, so a window larger than the screen sits at a small negative position.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace inscriber {

QPoint CentredOrigin(QSize screen, QSize window);

// Moves the window to the centred origin for the primary screen as it is now.
void CentreOnPrimaryScreen(QWidget& window);

}  // namespace inscriber

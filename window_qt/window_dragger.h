// Drags a window by one of its controls with any mouse button, and ends the drag when that button
// is released: the window manager moves the window where it can follow the button, and the window
// follows the mouse itself elsewhere (a bare X server, or a button other than the left under an X
// window manager, which ends a requested move only at a left-button release).
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace inscriber {
inline namespace qt {

class WindowDragger : public QObject {
  Q_OBJECT

 public:
  // Watches the handle's mouse presses; the dragger belongs to the handle.
  WindowDragger(QWidget& window, QWidget& handle);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool StartSystemMove(Qt::MouseButton button);
  void EndDrag() { dragButton_ = Qt::NoButton; }

  QWidget& window_;
  Qt::MouseButton dragButton_ = Qt::NoButton;  // the button the window follows, while it does
  QPoint grabOffset_;
};

}  // namespace qt
}  // namespace inscriber

// Drags a window by one of its controls with any mouse button: the window manager moves it where
// it can, and the window follows the mouse itself where the platform refuses (a bare X server).
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace inscriber {

class WindowDragger : public QObject {
  Q_OBJECT

 public:
  // Watches the handle's mouse presses; the dragger belongs to the handle.
  WindowDragger(QWidget& window, QWidget& handle);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  bool followingMouse_ = false;
  QPoint grabOffset_;
};

}  // namespace inscriber

// Starting a system move, or following the mouse when there is none.
#include "window_dragger.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace inscriber {

WindowDragger::WindowDragger(QWidget& window, QWidget& handle) : QObject(&handle), window_(window) {
  handle.installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      // The button is not tested: right and middle drag as the left does.
      const auto* press = static_cast<QMouseEvent*>(event);
      QWindow* handle = window_.windowHandle();
      followingMouse_ = handle == nullptr || !handle->startSystemMove();
      grabOffset_ = press->globalPosition().toPoint() - window_.pos();
      return false;
    }
    case QEvent::MouseMove:
      if (followingMouse_) {
        const auto* move = static_cast<QMouseEvent*>(event);
        window_.move(move->globalPosition().toPoint() - grabOffset_);
      }
      return false;
    case QEvent::MouseButtonRelease:
      followingMouse_ = false;
      return false;
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace inscriber

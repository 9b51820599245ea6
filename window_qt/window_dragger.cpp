// Starting a system move, or following the mouse while the button that started the drag is held.
#include "window_qt/window_dragger.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace inscriber {
inline namespace qt {

WindowDragger::WindowDragger(QWidget& window, QWidget& handle) : QObject(&handle), window_(window) {
  handle.installEventFilter(this);
}

bool WindowDragger::StartSystemMove(Qt::MouseButton button) {
  // On X11 the move is requested as a left-button drag: a window manager would go on moving the
  // window after a right or middle button is released, until the next left click.
  if (button != Qt::LeftButton && QGuiApplication::platformName() == QLatin1String("xcb")) {
    return false;
  }
  QWindow* handle = window_.windowHandle();
  return handle != nullptr && handle->startSystemMove();
}

bool WindowDragger::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      // The button is not tested: right and middle drag as the left does.
      const auto* press = static_cast<QMouseEvent*>(event);
      if (dragButton_ != Qt::NoButton) return false;  // a second button during a drag
      if (!StartSystemMove(press->button())) dragButton_ = press->button();
      grabOffset_ = press->globalPosition().toPoint() - window_.pos();
      return false;
    }
    case QEvent::MouseMove: {
      const auto* move = static_cast<QMouseEvent*>(event);
      if (dragButton_ == Qt::NoButton) return false;
      if ((move->buttons() & dragButton_) == 0) {
        EndDrag();  // a release that never reached the handle
      } else {
        window_.move(move->globalPosition().toPoint() - grabOffset_);
      }
      return false;
    }
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(event)->button() == dragButton_) EndDrag();
      return false;
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace qt
}  // namespace inscriber

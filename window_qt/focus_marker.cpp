// Following the focus and drawing its mark above the focused control.
#include "window_qt/focus_marker.h"

#include <QApplication>
#include <QPainter>

namespace inscriber {
// A transparent overlay that moves to whichever control in its window has the focus. The
// application's focusChanged signal drives Follow, and an event filter on the marked control keeps
// the overlay's geometry in step.
inline namespace qt {

FocusMarker::FocusMarker(QWidget& window) : QWidget(&window) {
  setObjectName(QStringLiteral("FocusMarker"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* focused) { Follow(focused); });
}

void FocusMarker::Follow(QWidget* focused) {
  // Leaves one filter at most, on the current control; the QPointer is already null if the old
  // control was destroyed.
  if (marked_ != nullptr) marked_->removeEventFilter(this);
  QWidget* window = parentWidget();
  // A window is not its own ancestor, so focus on the window itself also hides the mark.
  marked_ = focused != nullptr && window->isAncestorOf(focused) ? focused : nullptr;
  if (marked_ == nullptr) {
    hide();
    return;
  }
  // The mark follows the control when it moves or changes size.
  marked_->installEventFilter(this);
  CoverMarked();
  raise();
  show();
}

bool FocusMarker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == marked_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    CoverMarked();
  }
  return QWidget::eventFilter(watched, event);
}

void FocusMarker::CoverMarked() {
  setGeometry(QRect(marked_->mapTo(parentWidget(), QPoint(0, 0)), marked_->size()));
}

void FocusMarker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
  // A one-pixel pen draws one pixel beyond the rectangle's size: a 100 by 20 control needs 99 by
  // 19.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace qt
}  // namespace inscriber

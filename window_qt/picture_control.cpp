// Drawing, pressing and clicking a picture.
#include "window_qt/picture_control.h"

#include <QMouseEvent>
#include <QPainter>

namespace inscriber {
inline namespace qt {

PictureControl::PictureControl(QString resource, Fit fit, QWidget* parent)
    : QWidget(parent), resource_(std::move(resource)), fit_(fit) {}

const QPixmap& PictureControl::Picture() const {
  if (picture_.isNull()) picture_.load(resource_);
  return picture_;
}

void PictureControl::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // A stretched picture is scaled as it is drawn: no scaled copy as large as the control is kept.
  if (fit_ == Fit::kStretchToControl) {
    painter.drawPixmap(rect(), Picture());
  } else {
    painter.drawPixmap(0, 0, Picture());
  }
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) leftHeld_ = true;
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !leftHeld_) return;
  leftHeld_ = false;
  if (rect().contains(event->position().toPoint())) emit Clicked();
}

}  // namespace qt
}  // namespace inscriber

// Drawing and clicking of the three-state picture button.
#include "window_qt/three_state_picture_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace inscriber {
// Shows one of three pictures and turns mouse events into a single click signal. The handlers only
// update three flags (mouse over, left button held, mouse left during the hold) and ask for a
// repaint; the face is derived from the first two at each paint and is not stored.
inline namespace qt {

ThreeStatePictureButton::ThreeStatePictureButton(QPixmap passive, QPixmap active, QPixmap pushed,
                                                 QWidget* parent)
    : QWidget(parent),
      passive_(std::move(passive)),
      active_(std::move(active)),
      pushed_(std::move(pushed)) {
  // Without tracking, Qt sends moves only while a button is down, and hovered_ would then rest on
  // enter and leave events alone.
  setMouseTracking(true);
}

ThreeStatePictureButton::Face ThreeStatePictureButton::CurrentFace() const {
  if (held_ && hovered_) return Face::kPushed;
  if (hovered_) return Face::kActive;
  return Face::kPassive;
}

void ThreeStatePictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  switch (CurrentFace()) {
    case Face::kPassive:
      painter.drawPixmap(0, 0, passive_);
      break;
    case Face::kActive:
      painter.drawPixmap(0, 0, active_);
      break;
    case Face::kPushed:
      painter.drawPixmap(0, 0, pushed_);
      break;
  }
}

void ThreeStatePictureButton::enterEvent(QEnterEvent*) {
  hovered_ = true;
  update();
}

void ThreeStatePictureButton::leaveEvent(QEvent*) {
  hovered_ = false;
  // Kept until the next press: press, slide out, slide back and release shows the pushed face
  // again but gives no click.
  if (held_) leftWhileHeld_ = true;
  update();
}

void ThreeStatePictureButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  held_ = true;
  hovered_ = true;
  leftWhileHeld_ = false;
  update();
}

void ThreeStatePictureButton::mouseMoveEvent(QMouseEvent* event) {
  // While the button is held the mouse is grabbed, so leaving shows up as a move outside.
  const bool inside = rect().contains(event->position().toPoint());
  if (held_ && !inside) leftWhileHeld_ = true;
  if (inside != hovered_) {
    hovered_ = inside;
    update();
  }
}

void ThreeStatePictureButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !held_) return;
  held_ = false;
  const bool clicks = !leftWhileHeld_ && rect().contains(event->position().toPoint());
  update();
  // Emitted last, when the flags are settled and the repaint requested, since a slot may run for
  // long.
  if (clicks) emit Clicked();
}

}  // namespace qt
}  // namespace inscriber

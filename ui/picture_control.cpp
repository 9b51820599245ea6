// Pressing and clicking a picture.
#include "picture_control.h"

#include <QMouseEvent>

namespace inscriber {

PictureControl::PictureControl(const QPixmap& picture, Fit fit, QWidget* parent) : QLabel(parent) {
  setPixmap(picture);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setScaledContents(fit == Fit::kStretchToControl);
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
  // Only the left button arms a click, while pressed() goes out for every button.
  if (event->button() == Qt::LeftButton) leftHeld_ = true;
  emit pressed();
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !leftHeld_) return;
  leftHeld_ = false;
  // Dragging off before letting go cancels the click: on a control 20 pixels wide, a release at x
  // = 25 emits nothing.
  if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace inscriber

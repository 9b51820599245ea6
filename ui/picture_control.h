// A picture on the window: drawn from its top-left corner and cut to the control, or stretched to
// it; it reports a press of any mouse button and a left click.
#pragma once

#include <QLabel>
#include <QPixmap>

namespace inscriber {

class PictureControl : public QLabel {
  Q_OBJECT

 public:
  enum class Fit { kCutToControl, kStretchToControl };

  PictureControl(const QPixmap& picture, Fit fit, QWidget* parent);

 signals:
  void pressed();
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool leftHeld_ = false;
};

}  // namespace inscriber

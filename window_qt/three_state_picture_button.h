// A picture button with three pictures: passive, active while the mouse is over it, pushed while
// the left button is held down on it; it clicks when the left button is released over it without
// the mouse having left it in between.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace inscriber {
inline namespace qt {

class ThreeStatePictureButton : public QWidget {
  Q_OBJECT

 public:
  ThreeStatePictureButton(QPixmap passive, QPixmap active, QPixmap pushed, QWidget* parent);

  enum class Face { kPassive, kActive, kPushed };
  Face CurrentFace() const;

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap passive_;
  QPixmap active_;
  QPixmap pushed_;
  bool hovered_ = false;
  bool held_ = false;
  bool leftWhileHeld_ = false;
};

}  // namespace qt
}  // namespace inscriber

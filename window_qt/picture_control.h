// A picture on the window: drawn from its top-left corner and cut to the control, or stretched to
// it; it reports a press of any mouse button and a left click.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "window_model/main_window_layout.h"

namespace inscriber {
inline namespace qt {

class PictureControl : public QWidget {
  Q_OBJECT

 public:
  using Fit = PictureFit;

  // The picture is read from its resource when it is first needed, so a window that is never
  // shown never decodes it.
  PictureControl(QString resource, Fit fit, QWidget* parent);

  const QPixmap& Picture() const;

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString resource_;
  Fit fit_;
  mutable QPixmap picture_;
  bool leftHeld_ = false;
};

}  // namespace qt
}  // namespace inscriber

// Marks the control that has the keyboard focus with a dotted rectangle just inside its edges, as
// the system marks a focused control: the window's controls are borderless and show no focus of
// their own.
#pragma once

#include <QPointer>
#include <QWidget>

namespace inscriber {
inline namespace qt {

class FocusMarker : public QWidget {
  Q_OBJECT

 public:
  // Marks the focused control among the window's children; the marker belongs to the window.
  explicit FocusMarker(QWidget& window);

  // The control marked now, or nullptr when the focus is elsewhere.
  QWidget* MarkedControl() const { return marked_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow(QWidget* focused);
  // Places the marker over the marked control.
  void CoverMarked();

  QPointer<QWidget> marked_;
};

}  // namespace qt
}  // namespace inscriber

// Hover help: a mouse move over a control with a help text replaces the help box's content with
// that text; the text stays after the mouse has left, unless the box has a resting text (the
// style files that were skipped), which comes back then.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace inscriber {
inline namespace qt {

class HoverHelp : public QObject {
  Q_OBJECT

 public:
  explicit HoverHelp(QPlainTextEdit& helpBox);

  // Shows the text whenever the mouse moves over the control (or over its viewport).
  void Attach(QWidget& control, const QString& text);

  // The text the box goes back to when the mouse leaves a control; an empty one keeps the last
  // control's text.
  void SetRestingText(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPlainTextEdit& helpBox_;
  QHash<const QObject*, QString> texts_;
  QString restingText_;
};

}  // namespace qt
}  // namespace inscriber

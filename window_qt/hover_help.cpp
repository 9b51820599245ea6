// Writing a control's help text into the help box on every mouse move over it.
#include "window_qt/hover_help.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPlainTextEdit>

namespace inscriber {
inline namespace qt {

HoverHelp::HoverHelp(QPlainTextEdit& helpBox) : QObject(&helpBox), helpBox_(helpBox) {}

void HoverHelp::Attach(QWidget& control, const QString& text) {
  QWidget* target = &control;
  // A list's mouse moves reach its viewport, not the list itself.
  if (auto* scrollArea = qobject_cast<QAbstractScrollArea*>(&control)) {
    target = scrollArea->viewport();
  }
  target->setMouseTracking(true);
  target->installEventFilter(this);
  texts_.insert(target, text);
}

void HoverHelp::SetRestingText(const QString& text) {
  restingText_ = text;
}

bool HoverHelp::eventFilter(QObject* watched, QEvent* event) {
  const auto text = texts_.constFind(watched);
  const bool showsText = text != texts_.constEnd() && helpBox_.toPlainText() != *text;
  if (event->type() == QEvent::MouseMove && showsText) helpBox_.setPlainText(*text);
  const bool backToRest = event->type() == QEvent::Leave && text != texts_.constEnd() &&
                          !restingText_.isEmpty() && helpBox_.toPlainText() != restingText_;
  if (backToRest) helpBox_.setPlainText(restingText_);
  return QObject::eventFilter(watched, event);
}

}  // namespace qt
}  // namespace inscriber

// Writing a control's help text into the help box on every mouse move over it.
#include "hover_help.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPlainTextEdit>

namespace inscriber {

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

bool HoverHelp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    const auto text = texts_.constFind(watched);
    if (text != texts_.constEnd()) helpBox_.setPlainText(*text);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace inscriber

// An event filter that notes whether the widget it watches has been painted since it was reset.
#pragma once

#include <QEvent>
#include <QObject>

class PaintWatcher : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

// The About window: a borderless modal window with the About picture, which closes it on a click,
// and a read-only box of the maker's three wallet lines; it is centred anew each time it is shown.
#pragma once

#include <QDialog>

namespace inscriber {
inline namespace qt {

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* owner);

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace qt
}  // namespace inscriber

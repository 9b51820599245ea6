// The preview of a page whose rows are too long for a text document: it draws only the characters
// in sight of rows laid out by LongRowsLayout, so that rows of a million characters show and
// scroll at once.
#pragma once

#include <QAbstractScrollArea>

#include "window_qt/long_rows_layout.h"

namespace inscriber {
inline namespace qt {

class LongRowsView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit LongRowsView(QWidget* parent);

  // Shows the rows from the top left.
  void ShowRows(LongRowsLayout layout);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void UpdateScrollBars();

  LongRowsLayout layout_;
};

}  // namespace qt
}  // namespace inscriber

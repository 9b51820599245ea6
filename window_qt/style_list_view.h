// The style chooser: a large-icon list of the styles with their pictures, one selected at most; a
// click beside the items clears the selection.
#pragma once

#include <QListWidget>

namespace inscriber {

class StyleListView : public QListWidget {
  Q_OBJECT

 public:
  explicit StyleListView(QWidget* parent);

  // The index of the selected item, 0 for the Standard style, 1 for the Old style, -1 for none.
  int StyleIndex() const;
  void SelectStyle(int index);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace inscriber

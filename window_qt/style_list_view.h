// The style chooser: a large-icon list of the styles with their pictures, one selected at most. A
// click beside the items (or with Ctrl on the selected one) keeps the selected style, so Run always
// has one; only the program itself may leave the list without a selection.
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
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
};

}  // namespace inscriber

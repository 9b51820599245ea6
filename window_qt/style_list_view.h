// The style chooser: a large-icon list of the styles with their pictures, one selected at most,
// scrolling down when the styles do not fit. A
// click beside the items (or with Ctrl on the selected one) keeps the selected style, so Run always
// has one; only the program itself may leave the list without a selection.
#pragma once

#include <QListWidget>
#include <span>
#include <utility>
#include <vector>

#include "style_list_items.h"

namespace inscriber {

class StyleListView : public QListWidget {
  Q_OBJECT

 public:
  // The pictures made from the styles are drawn on a worker thread and set when ready, so that the
  // window shows itself without waiting for them.
  StyleListView(std::span<const inscription::Style> styles, QWidget* parent);

  // The index of the selected item in the session's style list, -1 for none.
  int StyleIndex() const;
  void SelectStyle(int index);

 private:
  void DrawPicturesLater(std::vector<std::pair<int, inscription::Style>> styles);

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
};

}  // namespace inscriber

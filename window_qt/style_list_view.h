// The style chooser: a large-icon list of the styles with their pictures, one selected at most,
// scrolling down when the styles do not fit. A
// click beside the items (or with Ctrl on the selected one) keeps the selected style, so Run always
// has one; only the program itself may leave the list without a selection.
#pragma once

#include <QListWidget>
#include <span>
#include <vector>

#include "window_model/style_list_items.h"

namespace inscriber {
inline namespace qt {

class StyleListView : public QListWidget {
  Q_OBJECT

 public:
  // A made picture, and the drift mark of a user's style, are made on a worker thread once its item
  // has first been painted, so that the window shows itself without waiting, and a style's glyphs
  // are read only when its card is seen.
  StyleListView(std::span<const inscriber::Style> styles, QWidget* parent);

  // The index of the selected item in the session's style list, -1 for none.
  int StyleIndex() const;
  void SelectStyle(int index);

 signals:
  // A style's file could not be used when its glyphs were read: its card bears the missing mark,
  // and the text names the file, its line and what is wrong.
  void StyleMissing(const QString& problem);

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The item's text: the name, or its start and an ellipsis with the whole name as the tool tip.
  void ShowName(QListWidgetItem& item, const QString& name) const;
  // The made pictures of the items in sight that have none yet.
  void DrawPicturesInSight();
  void DrawPicturesLater(std::vector<std::pair<int, inscriber::Style>> styles);

  std::vector<inscriber::Style> styles_;
  std::vector<bool> pictureWanted_;  // by row: a made picture not yet asked for
};

}  // namespace qt
}  // namespace inscriber

// The style list, filled from the engine's style table.
#include "style_list_view.h"

#include "styles.h"

namespace inscriber {
namespace {

constexpr int kPictureSize = 128;
const char* const kStylePictures[] = {":/pictures/style_standard.png", ":/pictures/style_old.png"};

}  // namespace

StyleListView::StyleListView(QWidget* parent) : QListWidget(parent) {
  setViewMode(QListView::IconMode);
  setIconSize(QSize(kPictureSize, kPictureSize));
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setWrapping(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setCursor(Qt::PointingHandCursor);
  viewport()->setCursor(Qt::PointingHandCursor);

  const auto styles = inscription::Styles();
  for (std::size_t index = 0; index < styles.size(); ++index) {
    const std::string_view name = styles[index].displayName;
    auto* item = new QListWidgetItem(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), this);
    if (index < std::size(kStylePictures)) item->setIcon(QIcon(kStylePictures[index]));
  }
}

int StyleListView::StyleIndex() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? -1 : row(selected.first());
}

void StyleListView::SelectStyle(int index) {
  clearSelection();
  if (QListWidgetItem* selected = item(index)) selected->setSelected(true);
}

QItemSelectionModel::SelectionFlags StyleListView::selectionCommand(const QModelIndex& index,
                                                                    const QEvent*) const {
  return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

}  // namespace inscriber

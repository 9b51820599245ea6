// The style list, filled from the window's style list items.
#include "style_list_view.h"

#include <QImage>

#include "qt_conversions.h"

namespace inscriber {
namespace {

QIcon PictureOf(const StyleListItem& item) {
  if (!item.pictureFile.empty()) {
    return QIcon(QStringLiteral(":/pictures/") + QString::fromStdString(item.pictureFile));
  }
  const PixelImage& picture = item.picture;
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) image.setPixel(x, y, picture.at(x, y));
  }
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace

StyleListView::StyleListView(std::span<const StyleListItem> items, QWidget* parent)
    : QListWidget(parent) {
  setViewMode(QListView::IconMode);
  setIconSize(QSize(kStylePictureSize, kStylePictureSize));
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setWrapping(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setCursor(Qt::PointingHandCursor);
  viewport()->setCursor(Qt::PointingHandCursor);

  for (const StyleListItem& item : items) {
    new QListWidgetItem(PictureOf(item), ToQString(item.name), this);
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

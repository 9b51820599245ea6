// The style list, filled from the window's style list items.
#include "style_list_view.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QThreadPool>

#include "built_in_resources.h"
#include "main_window_layout.h"
#include "qt_conversions.h"
#include "style_choice.h"

namespace inscriber {
namespace {

QImage ToQImage(const PixelImage& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) image.setPixel(x, y, picture.at(x, y));
  }
  return image;
}

}  // namespace

StyleListView::StyleListView(std::span<const inscription::Style> styles, QWidget* parent)
    : QListWidget(parent) {
  setViewMode(QListView::IconMode);
  setIconSize(QSize(kStylePictureSize, kStylePictureSize));
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setWrapping(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  const std::vector<StyleListItem> items = StyleListItems(styles, PictureMaking::kLater);
  std::vector<std::pair<int, inscription::Style>> toDraw;
  QPixmap placeholder(kStylePictureSize, kStylePictureSize);
  placeholder.fill(QColor::fromRgb(kPageGrey));
  for (const StyleListItem& item : items) {
    auto* listItem = new QListWidgetItem(ToQString(item.name), this);
    if (item.madePicture()) {
      // The list's grey holds the picture's place, so that the items stand where they will.
      listItem->setIcon(QIcon(placeholder));
      toDraw.emplace_back(row(listItem), styles[static_cast<std::size_t>(row(listItem))]);
    } else {
      listItem->setIcon(QIcon(PictureResource(item.pictureFile.c_str())));
    }
  }
  DrawPicturesLater(std::move(toDraw));
}

void StyleListView::DrawPicturesLater(std::vector<std::pair<int, inscription::Style>> styles) {
  if (styles.empty()) return;
  // The worker posts each picture to the application, which outlives the list; the list itself
  // may be gone by the time a picture arrives.
  QThreadPool::globalInstance()->start(
      [list = QPointer<StyleListView>(this), styles = std::move(styles)] {
        for (const auto& [row, style] : styles) {
          QImage picture = ToQImage(StylePicture(style));
          QMetaObject::invokeMethod(
              QCoreApplication::instance(),
              [list, row = row, picture = std::move(picture)] {
                if (QListWidgetItem* listItem = list ? list->item(row) : nullptr) {
                  listItem->setIcon(QIcon(QPixmap::fromImage(picture)));
                }
              },
              Qt::QueuedConnection);
        }
      });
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
  const int pressed = index.isValid() ? index.row() : kNoItem;
  return StyleAfterPress(StyleIndex(), pressed) == pressed ? QItemSelectionModel::ClearAndSelect
                                                           : QItemSelectionModel::NoUpdate;
}

}  // namespace inscriber

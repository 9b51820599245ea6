// The style list, filled from the window's style list items.
#include "window_qt/style_list_view.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>

#include "window_model/main_window_layout.h"
#include "window_model/style_choice.h"
#include "window_qt/built_in_resources.h"
#include "window_qt/qt_conversions.h"

namespace inscriber {
inline namespace qt {
namespace {

QImage ToQImage(const PixelImage& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) image.setPixel(x, y, picture.at(x, y));
  }
  return image;
}

}  // namespace

StyleListView::StyleListView(std::span<const inscriber::Style> styles, QWidget* parent)
    : QListWidget(parent), styles_(styles.begin(), styles.end()), pictureWanted_(styles.size()) {
  setViewMode(QListView::IconMode);
  setIconSize(QSize(kStylePictureSize, kStylePictureSize));
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setWrapping(true);
  // Every item is a picture over one line of name: the list lays out a thousand styles without
  // measuring each.
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  const std::vector<StyleListItem> items = StyleListItems(styles, PictureMaking::kLater);
  QPixmap placeholder(kStylePictureSize, kStylePictureSize);
  placeholder.fill(QColor::fromRgb(kPageGrey));
  const QIcon placeholderIcon(placeholder);
  // Each item is filled before it joins the list, so that filling it tells no view of a change.
  for (std::size_t index = 0; index < items.size(); ++index) {
    const StyleListItem& item = items[index];
    auto* listItem = new QListWidgetItem();
    ShowName(*listItem, ToQString(item.name));
    if (item.MadePicture()) {
      // The list's grey holds the picture's place, so that the items stand where they will.
      listItem->setIcon(placeholderIcon);
      pictureWanted_[index] = true;
    } else {
      listItem->setIcon(QIcon(PictureResource(item.pictureFile.c_str())));
    }
    addItem(listItem);
  }
}

// A name too long for the item's width ends in an ellipsis; the whole name is its tool tip. A name
// short enough to fit even in the font's widest characters is not measured.
void StyleListView::ShowName(QListWidgetItem& item, const QString& name) const {
  const int nameWidth = kStylePictureSize;
  const qsizetype fitsUnmeasured = nameWidth / std::max(1, fontMetrics().maxWidth());
  const QString shown = name.size() <= fitsUnmeasured
                            ? name
                            : fontMetrics().elidedText(name, Qt::ElideRight, nameWidth);
  item.setText(shown);
  item.setToolTip(shown != name ? name : QString());
}

void StyleListView::paintEvent(QPaintEvent* event) {
  DrawPicturesInSight();
  QListWidget::paintEvent(event);
}

void StyleListView::DrawPicturesInSight() {
  std::vector<std::pair<int, inscriber::Style>> toDraw;
  const QRect sight = viewport()->rect();
  const QModelIndex first = indexAt(sight.topLeft());
  for (int at = first.isValid() ? first.row() : 0; at < count(); ++at) {
    const QRect place = visualItemRect(item(at));
    if (place.top() > sight.bottom()) break;
    const auto index = static_cast<std::size_t>(at);
    if (!pictureWanted_[index] || !place.intersects(sight)) continue;
    pictureWanted_[index] = false;
    toDraw.emplace_back(at, styles_[index]);
  }
  DrawPicturesLater(std::move(toDraw));
}

void StyleListView::DrawPicturesLater(std::vector<std::pair<int, inscriber::Style>> styles) {
  if (styles.empty()) return;
  // The worker starts once the paint that asked for the cards is on the screen, so that the
  // window's first frame does not share the processor with reading style files. It posts each card
  // to the application, which outlives the list; the list itself may be gone by then.
  QTimer::singleShot(0, this, [list = QPointer<StyleListView>(this), styles = std::move(styles)] {
    QThreadPool::globalInstance()->start([list, styles] {
      for (const auto& [row, style] : styles) {
        StyleCard card = MakeStyleCard(style);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [list, row = row, picture = ToQImage(card.picture), name = ToQString(card.name),
             problem = std::move(card.problem)] {
              QListWidgetItem* listItem = list ? list->item(row) : nullptr;
              if (listItem == nullptr) return;
              listItem->setIcon(QIcon(QPixmap::fromImage(picture)));
              list->ShowName(*listItem, name);
              if (problem) emit list->StyleMissing(ToQString(*problem));
            },
            Qt::QueuedConnection);
      }
    });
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

}  // namespace qt
}  // namespace inscriber

// Scrolling over the laid-out rows and drawing the part of each row in sight.
#include "window_qt/long_rows_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "window_model/main_window_layout.h"

namespace inscriber {
inline namespace qt {
namespace {

constexpr int kScrollStep = 16;

}  // namespace

LongRowsView::LongRowsView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  horizontalScrollBar()->setSingleStep(kScrollStep);
  verticalScrollBar()->setSingleStep(kScrollStep);
  viewport()->setAutoFillBackground(false);
}

void LongRowsView::ShowRows(LongRowsLayout layout) {
  layout_ = std::move(layout);
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  UpdateScrollBars();
  viewport()->update();
}

// The view's size with the bars the content needs, worked out from the largest view, since the
// viewport itself is only laid out once the bars are set.
void LongRowsView::UpdateScrollBars() {
  const QSize largest = maximumViewportSize();
  const bool wide = layout_.ContentWidth() > largest.width();
  const int viewHeight = largest.height() - (wide ? horizontalScrollBar()->sizeHint().height() : 0);
  const bool tall = layout_.ContentHeight() > viewHeight;
  const int viewWidth = largest.width() - (tall ? verticalScrollBar()->sizeHint().width() : 0);
  horizontalScrollBar()->setRange(0, std::max(0, layout_.ContentWidth() - viewWidth));
  horizontalScrollBar()->setPageStep(viewWidth);
  verticalScrollBar()->setRange(0, std::max(0, layout_.ContentHeight() - viewHeight));
  verticalScrollBar()->setPageStep(viewHeight);
}

void LongRowsView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

// A hidden view learns its size when it is shown.
void LongRowsView::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  UpdateScrollBars();
}

void LongRowsView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  painter.fillRect(event->rect(), QColor::fromRgb(kPageGrey));
  painter.setFont(layout_.Font());
  painter.setPen(Qt::black);
  const double left = horizontalScrollBar()->value();
  const double right = left + viewport()->width();
  int top = layout_.Top() - verticalScrollBar()->value();
  for (std::size_t row = 0; row < layout_.RowCount(); ++row, top += layout_.LineHeight()) {
    const QString& text = layout_.Text(row);
    if (top + layout_.LineHeight() <= 0 || top >= viewport()->height() || text.isEmpty()) continue;
    const qsizetype first = layout_.ColumnAt(row, left);
    const qsizetype last = std::min(text.size(), layout_.ColumnAt(row, right) + 1);
    if (first >= last) continue;
    painter.drawText(QPointF(layout_.XOf(row, first) - left, top + layout_.Ascent()),
                     text.mid(first, last - first));
  }
}

}  // namespace qt
}  // namespace inscriber

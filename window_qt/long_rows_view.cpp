// Laying out the rows by checkpoints and drawing the part of each row in view.
#include "long_rows_view.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "main_window_layout.h"

namespace inscriber {
namespace {

constexpr qsizetype kCheckpointStep = 64;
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

void LongRowsView::ShowRows(const std::vector<std::u32string>& rows, const QFont& font,
                            Spacing spacing) {
  font_ = font;
  advances_.clear();
  topOffset_ = spacing.top;
  SetLineMetrics(rows.empty() ? std::u32string_view() : std::u32string_view(rows.front()),
                 spacing.lineDistance);
  rows_.clear();
  double widest = 0;
  for (const std::u32string& text : rows) {
    Row row{QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())), {}};
    double x = 0;
    row.checkpoints.reserve(static_cast<std::size_t>(row.text.size() / kCheckpointStep + 1));
    for (qsizetype column = 0; column < row.text.size(); ++column) {
      if (column % kCheckpointStep == 0) row.checkpoints.push_back(x);
      x += Advance(row.text[column]);
    }
    widest = std::max(widest, x);
    rows_.push_back(std::move(row));
  }
  contentWidth_ = static_cast<int>(std::floor(widest));  // whole pixels, as a text document has it
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  UpdateScrollBars();
  viewport()->update();
}

// A line laid out of the first row's beginning has the height and ascent of every row: the rows
// are drawn in the same characters throughout.
void LongRowsView::SetLineMetrics(std::u32string_view firstRow, int lineDistance) {
  const std::u32string_view sample = firstRow.substr(0, kCheckpointStep);
  QTextLayout layout(QString::fromUcs4(sample.data(), static_cast<qsizetype>(sample.size())),
                     font_);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const qreal height = line.isValid() ? line.ascent() + line.descent() + line.leading() : 0;
  lineHeight_ = std::max(1, static_cast<int>(std::lround(height)) + lineDistance);
  ascent_ = line.isValid() ? static_cast<int>(std::lround(line.ascent())) : 0;
}

double LongRowsView::Advance(QChar character) {
  const auto known = advances_.constFind(character.unicode());
  if (known != advances_.constEnd()) return *known;
  // A text layout places characters in 64ths of a pixel.
  const double advance = std::round(QFontMetricsF(font_).horizontalAdvance(character) * 64) / 64;
  advances_.insert(character.unicode(), advance);
  return advance;
}

double LongRowsView::XOf(const Row& row, qsizetype column) {
  const qsizetype checkpoint = column / kCheckpointStep;
  double x = row.checkpoints.empty() ? 0 : row.checkpoints[static_cast<std::size_t>(checkpoint)];
  for (qsizetype at = checkpoint * kCheckpointStep; at < column; ++at) x += Advance(row.text[at]);
  return x;
}

// The first column whose character ends after x.
qsizetype LongRowsView::ColumnAt(const Row& row, double x) {
  if (row.checkpoints.empty()) return 0;
  const auto after = std::upper_bound(row.checkpoints.begin(), row.checkpoints.end(), x);
  const qsizetype checkpoint = std::max<qsizetype>(0, after - row.checkpoints.begin() - 1);
  qsizetype column = checkpoint * kCheckpointStep;
  double end = row.checkpoints[static_cast<std::size_t>(checkpoint)];
  while (column < row.text.size() && (end += Advance(row.text[column])) <= x) ++column;
  return column;
}

// The view's size with the bars the content needs, worked out from the largest view, since the
// viewport itself is only laid out once the bars are set.
void LongRowsView::UpdateScrollBars() {
  const QSize largest = maximumViewportSize();
  const int contentHeight = static_cast<int>(rows_.size()) * lineHeight_ + topOffset_;
  const bool wide = contentWidth_ > largest.width();
  const int viewHeight = largest.height() - (wide ? horizontalScrollBar()->sizeHint().height() : 0);
  const bool tall = contentHeight > viewHeight;
  const int viewWidth = largest.width() - (tall ? verticalScrollBar()->sizeHint().width() : 0);
  horizontalScrollBar()->setRange(0, std::max(0, contentWidth_ - viewWidth));
  horizontalScrollBar()->setPageStep(viewWidth);
  verticalScrollBar()->setRange(0, std::max(0, contentHeight - viewHeight));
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
  painter.setFont(font_);
  painter.setPen(Qt::black);
  const double left = horizontalScrollBar()->value();
  const double right = left + viewport()->width();
  int top = topOffset_ - verticalScrollBar()->value();
  for (Row& row : rows_) {
    if (top + lineHeight_ > 0 && top < viewport()->height() && !row.text.isEmpty()) {
      const qsizetype first = ColumnAt(row, left);
      const qsizetype last = std::min(row.text.size(), ColumnAt(row, right) + 1);
      if (first < last) {
        painter.drawText(QPointF(XOf(row, first) - left, top + ascent_),
                         row.text.mid(first, last - first));
      }
    }
    top += lineHeight_;
  }
}

}  // namespace inscriber

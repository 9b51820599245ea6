// Measuring the rows' characters once each and placing checkpoints along every row.
#include "window_qt/long_rows_layout.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace inscriber {
inline namespace qt {
namespace {

constexpr qsizetype kCheckpointStep = 64;

}  // namespace

LongRowsLayout::LongRowsLayout(const std::vector<std::u32string>& rows, const QFont& font,
                               Spacing spacing)
    : font_(font), advances_(0x10000, -1), top_(spacing.top) {
  // A line laid out of the first row's beginning has the height and ascent of every row: the
  // rows are drawn in the same characters throughout.
  const std::u32string_view first = rows.empty() ? std::u32string_view() : rows.front();
  const std::u32string_view sample = first.substr(0, kCheckpointStep);
  QTextLayout line(QString::fromUcs4(sample.data(), static_cast<qsizetype>(sample.size())), font_);
  line.beginLayout();
  const QTextLine shape = line.createLine();
  line.endLayout();
  if (shape.isValid()) {
    const qreal height = shape.ascent() + shape.descent() + shape.leading();
    lineHeight_ = std::max(1, static_cast<int>(std::lround(height)) + spacing.lineDistance);
    ascent_ = static_cast<int>(std::lround(shape.ascent()));
  }

  const QFontMetricsF metrics(font_);
  double widest = 0;
  for (const std::u32string& text : rows) {
    Row row{QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())), {}};
    row.checkpoints.reserve(static_cast<std::size_t>(row.text.size() / kCheckpointStep + 1));
    double x = 0;
    for (qsizetype column = 0; column < row.text.size(); ++column) {
      if (column % kCheckpointStep == 0) row.checkpoints.push_back(x);
      double& advance = advances_[row.text[column].unicode()];
      // A text layout places characters in 64ths of a pixel.
      if (advance < 0) advance = std::round(metrics.horizontalAdvance(row.text[column]) * 64) / 64;
      x += advance;
    }
    widest = std::max(widest, x);
    rows_.push_back(std::move(row));
  }
  contentWidth_ = static_cast<int>(std::floor(widest));  // whole pixels, as a text document has it
}

double LongRowsLayout::XOf(std::size_t row, qsizetype column) const {
  const Row& shown = rows_[row];
  const qsizetype checkpoint = column / kCheckpointStep;
  double x =
      shown.checkpoints.empty() ? 0 : shown.checkpoints[static_cast<std::size_t>(checkpoint)];
  for (qsizetype at = checkpoint * kCheckpointStep; at < column; ++at) x += Advance(shown.text[at]);
  return x;
}

qsizetype LongRowsLayout::ColumnAt(std::size_t row, double x) const {
  const Row& shown = rows_[row];
  if (shown.checkpoints.empty()) return 0;
  const auto after = std::upper_bound(shown.checkpoints.begin(), shown.checkpoints.end(), x);
  const qsizetype checkpoint = std::max<qsizetype>(0, after - shown.checkpoints.begin() - 1);
  qsizetype column = checkpoint * kCheckpointStep;
  double end = shown.checkpoints[static_cast<std::size_t>(checkpoint)];
  while (column < shown.text.size() && (end += Advance(shown.text[column])) <= x) ++column;
  return column;
}

}  // namespace qt
}  // namespace inscriber

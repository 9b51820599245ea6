// The rows of a long page laid out for drawing only the part in sight: where every 64th character
// of each row starts and the line's height and ascent, as a text layout makes them. It is made on
// any thread, from the rows and the font, and read on the window's.
#pragma once

#include <QFont>
#include <QString>
#include <string>
#include <vector>

namespace inscriber {
inline namespace qt {

class LongRowsLayout {
 public:
  // How the rows stand: the line distance added to the font's own, as a style sheet's line-height
  // does, and where the first row's line starts (a browser cuts the first pixel row of Tahoma
  // rows).
  struct Spacing {
    int lineDistance = 0;
    int top = 0;
  };

  LongRowsLayout() = default;
  LongRowsLayout(const std::vector<std::u32string>& rows, const QFont& font, Spacing spacing);

  std::size_t RowCount() const { return rows_.size(); }
  const QString& Text(std::size_t row) const { return rows_[row].text; }
  // Where the column's character starts, from the row's left end.
  double XOf(std::size_t row, qsizetype column) const;
  // The first column whose character ends after x.
  qsizetype ColumnAt(std::size_t row, double x) const;

  const QFont& Font() const { return font_; }
  int LineHeight() const { return lineHeight_; }
  int Ascent() const { return ascent_; }
  int Top() const { return top_; }
  int ContentWidth() const { return contentWidth_; }
  int ContentHeight() const { return static_cast<int>(rows_.size()) * lineHeight_ + top_; }

 private:
  struct Row {
    QString text;
    std::vector<double> checkpoints;  // where every kCheckpointStep-th character starts
  };

  double Advance(QChar character) const { return advances_[character.unicode()]; }

  QFont font_;
  std::vector<double> advances_;  // by UTF-16 code unit, for every character of the rows
  std::vector<Row> rows_;
  int lineHeight_ = 1;
  int ascent_ = 0;
  int top_ = 0;
  int contentWidth_ = 0;
};

}  // namespace qt
}  // namespace inscriber

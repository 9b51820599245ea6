// The preview of a page whose rows are too long for a text document: it keeps the rows as text and
// lays out and draws only the characters in view, so that rows of a million characters show and
// scroll at once.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QHash>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace inscriber {

class LongRowsView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit LongRowsView(QWidget* parent);

  // How the rows stand: the line distance added to the font's own, as a style sheet's line-height
  // does, and where the first row's line starts (a browser cuts the first pixel row of Tahoma
  // rows).
  struct Spacing {
    int lineDistance = 0;
    int top = 0;
  };

  // Shows the rows from the top left, drawn in the font one above the other, with their lines as
  // a text layout makes them (the fonts that draw the characters set the line's height).
  void ShowRows(const std::vector<std::u32string>& rows, const QFont& font, Spacing spacing);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // A row and where every kCheckpointStep-th character of it starts, so that any column's place
  // is found by a search and a few steps.
  struct Row {
    QString text;
    std::vector<double> checkpoints;
  };

  void SetLineMetrics(std::u32string_view firstRow, int lineDistance);
  double Advance(QChar character);
  double XOf(const Row& row, qsizetype column);
  qsizetype ColumnAt(const Row& row, double x);
  void UpdateScrollBars();

  QFont font_;
  QHash<char16_t, double> advances_;
  std::vector<Row> rows_;
  int lineHeight_ = 1;
  int ascent_ = 0;
  int topOffset_ = 0;
  int contentWidth_ = 0;
};

}  // namespace inscriber

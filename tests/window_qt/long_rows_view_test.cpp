// The preview drawn row by row, only the part in sight, against the same page laid out whole by
// the text document: the same pixels at the start and scrolled into the middle, for both styles.
#include "window_qt/long_rows_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <fstream>

#include "app/inscription_output.h"
#include "catalog/styles.h"
#include "window_model/main_window_layout.h"
#include "window_qt/preview_view.h"
#include "window_qt/qt_conversions.h"

namespace inscriber {
namespace {

struct Case {
  const char* style;
  inscriber::PageLettering lettering;
  std::u32string word;
};

std::filesystem::path WritePage(const QTemporaryDir& folder, const Case& c) {
  const inscriber::Style& style = *inscriber::FindStyle(c.style);
  const std::filesystem::path page = QDir(folder.path()).filePath("main.html").toStdString();
  std::ofstream(page, std::ios::binary)
      << inscriber::InscriptionPageBytes(style, inscriber::AdmitLetters(c.word, style.admits));
  return page;
}

// The view at the given place of the page, above its horizontal scroll bar.
QImage Shot(PreviewView& view, QScrollBar* bar, int value, int barHeight) {
  bar->setValue(value);
  const QImage shot = view.grab().toImage();
  return shot.copy(0, 0, shot.width(), shot.height() - barHeight);
}

TEST(LongRowsView, DrawsThePixelsOfTheWholeLayout) {
  std::u32string longWord;
  for (int i = 0; i < 40; ++i) longWord += U"Пример0ёЖ ";
  const Case cases[] = {
      {"standard", inscriber::PageLettering::kTahomaRows, U"Пример0ёЖ"},
      {"standard", inscriber::PageLettering::kTahomaRows, longWord},
      {"old", inscriber::PageLettering::kBoxDrawing, U"Пример0ёЖ"},
      {"old", inscriber::PageLettering::kBoxDrawing, longWord},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.style) + " of " + std::to_string(c.word.size()) + " letters");
    QTemporaryDir folder;
    const std::filesystem::path page = WritePage(folder, c);
    PreviewView view(nullptr);
    view.resize(ToQRect(PreviewVisibleArea()).size());
    view.show();
    view.ShowPage(page, c.lettering);
    QScrollBar* wholeBar = view.horizontalScrollBar();
    const int middle = wholeBar->maximum() / 2;
    const int barHeight = wholeBar->isVisible() ? wholeBar->height() : 0;
    const QImage whole[] = {Shot(view, wholeBar, 0, barHeight),
                            Shot(view, wholeBar, middle, barHeight)};
    const int wholeMaximum = wholeBar->maximum();
    view.SetLongestLaidOutPage(0);
    view.ShowPage(page, c.lettering);
    ASSERT_TRUE(view.WaitForLongRows(10000));
    QCoreApplication::processEvents();
    auto* rows = view.findChild<LongRowsView*>();
    ASSERT_NE(rows, nullptr);
    ASSERT_TRUE(rows->isVisible());
    // The scroll bars may differ by a pixel of the width's rounding; the text must not.
    EXPECT_NEAR(rows->horizontalScrollBar()->maximum(), wholeMaximum, 1);
    EXPECT_EQ(Shot(view, rows->horizontalScrollBar(), 0, barHeight), whole[0]);
    EXPECT_EQ(Shot(view, rows->horizontalScrollBar(), middle, barHeight), whole[1]);
  }
}

}  // namespace
}  // namespace inscriber

// The window at the display's scale (QT_SCALE_FACTOR): the window grows by the factor, and the word
// box's text grows with it instead of keeping its 100 % glyphs at the wider spacing.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <cmath>

#include "tests/window_qt/main_window_fixture.h"
#include "window_model/main_window_layout.h"

namespace inscriber::testing {
namespace {

qreal Scale() {
  return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// The rows of the picture that hold dark ink, from the first to the last.
int InkHeight(const QImage& image) {
  int first = -1;
  int last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 96) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  return first < 0 ? 0 : last - first + 1;
}

TEST_F(MainWindowTest, TheWindowAndItsTextFollowTheDisplayScale) {
  const qreal scale = Scale();
  SCOPED_TRACE("scale " + std::to_string(scale));
  const QPixmap window = window_->grab();
  EXPECT_EQ(window.width(), std::lround(kMainWindowSize.width * scale));
  EXPECT_EQ(window.height(), std::lround(kMainWindowSize.height * scale));

  // "Пример" in the 11-pixel window font stands 11 pixels from the top of П to the foot of р at
  // 100 %; a font kept at its 100 % glyphs would stand half as tall at 200 %.
  const QImage word = Find<QLineEdit>("word-box")->grab().toImage();
  EXPECT_NEAR(InkHeight(word) / scale, 10.5, 1.0) << "device rows " << InkHeight(word);

  auto* list = Find<QListWidget>("style-list");
  EXPECT_EQ(list->visualItemRect(list->item(0)).width() <= list->viewport()->width(), true)
      << "the style list needs no horizontal scrolling";
}

}  // namespace
}  // namespace inscriber::testing

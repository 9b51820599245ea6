// Each Qt window placed by the centring rule on the screen it is shown on.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "tests/window_qt/main_window_fixture.h"
#include "window_model/about_window_layout.h"
#include "window_qt/about_window.h"
#include "window_qt/qt_conversions.h"
#include "window_qt/qt_window_centring.h"

namespace inscriber {
namespace {

using testing::MainWindowTest;

TEST_F(MainWindowTest, BothWindowsAreCentredOnThePrimaryScreen) {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  window_->Start();
  EXPECT_EQ(window_->pos(), ToQPoint(CentredOrigin(ToPixelSize(screen), kMainWindowSize)));

  AboutWindow& about = window_->About();
  about.move(0, 0);
  QPoint shownAt;
  QTimer::singleShot(0, [&] {
    shownAt = about.pos();
    about.accept();
  });
  window_->ShowAbout();
  EXPECT_EQ(shownAt, ToQPoint(CentredOrigin(ToPixelSize(screen), kAboutWindowSize)))
      << "centred anew at each showing";
}

}  // namespace
}  // namespace inscriber

// Each Qt window placed by the centring rule on the screen it is shown on.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "about_window.h"
#include "about_window_layout.h"
#include "main_window_fixture.h"
#include "qt_conversions.h"
#include "qt_window_centring.h"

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

// Centring both windows: half the free space, halves dropped toward zero, negative ones too; and
// each window placed by that rule on the screen it is shown on.
#include "window_centring.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "about_window.h"
#include "main_window_fixture.h"
#include "main_window_layout.h"

namespace inscriber {
namespace {

TEST(WindowCentringTest, HalvesOfTheFreeSpaceAreDroppedTowardZero) {
  const struct {
    QSize screen;
    QSize window;
    QPoint origin;
  } cases[] = {
      {{1366, 768}, kMainWindowSize, {334, 138}},  {{1024, 768}, kMainWindowSize, {163, 138}},
      {{640, 480}, kMainWindowSize, {-28, -6}},    {{1366, 768}, kAboutWindowSize, {441, 228}},
      {{1024, 768}, kAboutWindowSize, {270, 228}}, {{640, 480}, kAboutWindowSize, {78, 84}},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.screen.width());
    SCOPED_TRACE(testCase.window.width());
    EXPECT_EQ(CentredOrigin(testCase.screen, testCase.window), testCase.origin);
  }
}

using testing::MainWindowTest;

TEST_F(MainWindowTest, BothWindowsAreCentredOnThePrimaryScreen) {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  window_->Start();
  EXPECT_EQ(window_->pos(), CentredOrigin(screen, kMainWindowSize));

  AboutWindow& about = window_->About();
  about.move(0, 0);
  QPoint shownAt;
  QTimer::singleShot(0, [&] {
    shownAt = about.pos();
    about.accept();
  });
  window_->ShowAbout();
  EXPECT_EQ(shownAt, CentredOrigin(screen, kAboutWindowSize)) << "centred anew at each showing";
}

}  // namespace
}  // namespace inscriber

// The error box: its text with the full stop, its title, icon and button, shown by the real
// reporter and closed by the test from inside the box's own event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "window_qt/error_reporter.h"

namespace inscriber {
namespace {

TEST(ErrorBoxTest, MessagesOfTheProgramGetTheirFullStop) {
  const struct {
    const char* message;
    QString shown;
  } cases[] = {
      {"Range check error", QStringLiteral("Range check error.")},
      {"Cannot create file /tmp/x/main.html",
       QStringLiteral("Cannot create file /tmp/x/main.html.")},
      {"Stream write error", QStringLiteral("Stream write error.")},
      {"", QString()},
      {"Ends in a stop.", QStringLiteral("Ends in a stop.")},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(ErrorBoxMessage(testCase.message), testCase.shown) << testCase.message;
  }
}

TEST(ErrorBoxTest, BoxIsCriticalUnderTheApplicationsName) {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->standardButtons();
    box->accept();
  });

  MessageBoxErrorReporter reporter;
  reporter.Report("Range check error");

  EXPECT_EQ(title, QStringLiteral("inscriber"));
  EXPECT_EQ(text, QStringLiteral("Range check error."));
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

}  // namespace
}  // namespace inscriber

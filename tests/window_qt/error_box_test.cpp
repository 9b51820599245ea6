// The error box: its text with the full stop, its title, icon and button, shown by the real
// reporter and closed by the test from inside the box's own event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "error_reporter.h"
#include "inscription.h"
#include "page_file.h"

namespace inscriber {
namespace {

TEST(ErrorBoxTest, MessagesOfTheProgramGetTheirFullStop) {
  const struct {
    QString message;
    QString shown;
  } cases[] = {
      {QStringLiteral("Range check error"), QStringLiteral("Range check error.")},
      {QStringLiteral("Cannot create file /tmp/x/main.html"),
       QStringLiteral("Cannot create file /tmp/x/main.html.")},
      {QStringLiteral("Stream write error"), QStringLiteral("Stream write error.")},
      {QString(), QString()},
      {QStringLiteral("Ends in a stop."), QStringLiteral("Ends in a stop.")},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(ErrorBoxMessage(testCase.message), testCase.shown) << testCase.message.toStdString();
  }
}

TEST(ErrorBoxTest, ProgramErrorsKeepTheirMessageAndOthersShowNone) {
  const struct {
    const char* name;
    std::exception_ptr error;
    QString message;
  } cases[] = {
      {"render", std::make_exception_ptr(inscription::RenderError(inscription::kRangeCheckError)),
       QStringLiteral("Range check error")},
      {"save", std::make_exception_ptr(inscription::SaveError("Stream write error")),
       QStringLiteral("Stream write error")},
      {"other", std::make_exception_ptr(std::bad_alloc()), QString()},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(MessageOf(testCase.error), testCase.message) << testCase.name;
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
  reporter.Report(QStringLiteral("Range check error"));

  EXPECT_EQ(title, QStringLiteral("inscriber"));
  EXPECT_EQ(text, QStringLiteral("Range check error."));
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

}  // namespace
}  // namespace inscriber

// Start-up of the window: the sample page beside the program, the sample on the clipboard, the
// first style selected, the word "Пример"; and no window when the page cannot be saved.
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>

#include "main_window_fixture.h"
#include "page_file.h"

namespace inscriber::testing {
namespace {

TEST_F(MainWindowTest, StartShowsTheSampleEverywhere) {
  window_->Start();

  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(PageFile().size(), 1614u);
  EXPECT_EQ(Clipboard().size(), 343);
  EXPECT_TRUE(Clipboard().startsWith(QStringLiteral("lllllllllllllll\r\nlll```lll\r\n")));
  EXPECT_TRUE(Clipboard().endsWith(QStringLiteral("llllllllllll`lll\r\n")));

  auto* list = Find<QListWidget>("ListView1");
  ASSERT_EQ(list->selectedItems().size(), 1);
  EXPECT_EQ(list->row(list->selectedItems().first()), 0);
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), QStringLiteral("Пример"));

  auto* preview = Find<QTextBrowser>("CppWebBrowser1");
  EXPECT_EQ(preview->source(), QUrl::fromLocalFile(QString::fromStdString(PagePath().string())));
  EXPECT_EQ(preview->toPlainText().split(QLatin1Char('\n')).first(),
            QStringLiteral("lllllllllllllll"));
  EXPECT_TRUE(errors_.messages.isEmpty());
}

TEST_F(MainWindowTest, PageThatCannotBeSavedStopsStartUpBeforeTheWindowShows) {
  std::filesystem::create_directory(PagePath());

  EXPECT_THROW(window_->Start(), inscription::SaveError);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(Clipboard().size(), 343) << "the sample was copied before the save";
}

}  // namespace
}  // namespace inscriber::testing

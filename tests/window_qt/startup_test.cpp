// Start-up of the window: the sample page beside the program, the sample on the clipboard, the
// first style selected, the word "Пример"; and no window when the page cannot be saved.
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <fstream>

#include "app/page_file.h"
#include "tests/window_qt/main_window_fixture.h"

namespace inscriber::testing {
namespace {

TEST_F(MainWindowTest, StartShowsTheSampleEverywhere) {
  window_->Start();

  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(PageFile().size(), 1614u);
  EXPECT_EQ(Clipboard().size(), 343);
  EXPECT_TRUE(Clipboard().startsWith(QStringLiteral("lllllllllllllll\r\nlll```lll\r\n")));
  EXPECT_TRUE(Clipboard().endsWith(QStringLiteral("llllllllllll`lll\r\n")));

  auto* list = Find<QListWidget>("style-list");
  ASSERT_EQ(list->selectedItems().size(), 1);
  EXPECT_EQ(list->row(list->selectedItems().first()), 0);
  EXPECT_EQ(Find<QLineEdit>("word-box")->text(), QStringLiteral("Пример"));

  auto* preview = Find<QTextBrowser>("preview");
  EXPECT_EQ(preview->source(), QUrl::fromLocalFile(QString::fromStdString(PagePath().string())));
  EXPECT_EQ(preview->toPlainText().split(QLatin1Char('\n')).first(),
            QStringLiteral("lllllllllllllll"));
  EXPECT_TRUE(errors_.messages.isEmpty());
}

TEST_F(MainWindowTest, PageThatCannotBeSavedStopsStartUpBeforeTheWindowShows) {
  std::filesystem::create_directory(PagePath());

  EXPECT_THROW(window_->Start(), inscriber::SaveError);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(Clipboard().size(), 343) << "the sample was copied before the save";
}

TEST_F(MainWindowTest, TheUserStylesAreListedAndABrokenFileIsNamedInTheHelpBox) {
  const std::filesystem::path styles = folder_ / "data" / "inscriber" / "styles";
  std::filesystem::create_directories(styles);
  std::ofstream(styles / "dots.style") << "inscriber style 1\nid: dots\nname: Точки\n"
                                          "description: dots\ndraw: cells\nheight: 1\n\n"
                                          "glyph Д\n#.\n";
  std::ofstream(styles / "broken.style") << "inscriber style 1\nid: broken\n";
  const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QFile::encodeName(QString::fromStdString((folder_ / "data").string())));
  MainWindow window(folder_, errors_);
  qputenv("XDG_DATA_HOME", dataHome);

  auto* list = window.findChild<QListWidget*>(QStringLiteral("style-list"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->item(list->count() - 1)->text(), QStringLiteral("Точки"));
  EXPECT_EQ(window.Session().StyleList().back().name, "dots");
  const QString help = window.findChild<QPlainTextEdit*>(QStringLiteral("help-box"))->toPlainText();
  EXPECT_TRUE(help.contains(QStringLiteral("Файл стиля пропущен: ")) &&
              help.contains(QStringLiteral("broken.style, line ")))
      << help.toStdString();
  EXPECT_TRUE(errors_.messages.isEmpty());
}

}  // namespace
}  // namespace inscriber::testing

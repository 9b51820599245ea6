// Run and Copy through the window's own controls: the style chosen in the list and kept by a click
// beside the items, no selection, Enter in the word box, Copy after the other style, empty text
// that leaves the clipboard alone, the cleaned word written back, and errors that leave the window
// running.
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "app/preview_page.h"
#include "catalog/styles.h"
#include "tests/window_qt/main_window_fixture.h"
#include "window_model/main_window_layout.h"
#include "window_qt/qt_conversions.h"

namespace inscriber::testing {
namespace {

// Drives the window with mouse clicks and key events and compares the page file, the clipboard,
// the word box and the recorded errors with results rendered directly by the library. The two
// constants serve both as rows of the style list and as indices into Styles(), so the two orders
// must agree. SetUp() starts the window, so a page is already written when a test body begins.
// Expected values are built from the cleaned word, since the helpers here don't clean it.
constexpr int kStandard = 0;
constexpr int kOld = 1;

// With characters true the text is made from ClipboardLines(), with false from the rows as they
// stand in the page. The second form is what Copy gives when Standard is selected after an Old
// render.
QString ExpectedClipboard(int style, std::u32string_view word, bool characters = true) {
  const inscriber::Inscription result =
      inscriber::RenderWord(inscriber::Styles()[static_cast<std::size_t>(style)], word).inscription;
  return QString::fromStdString(
      inscriber::ClipboardText(characters ? result.ClipboardLines() : result.pageRows));
}

class RunCopyTest : public MainWindowTest {
 protected:
  // The base class creates window_, so it has to run before Start().
  void SetUp() override {
    MainWindowTest::SetUp();
    window_->Start();
  }
  void Click(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
  void SelectStyle(int style) {
    auto* list = Find<QListWidget>("style-list");
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(style)).center());
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(list->currentRow(), style);
  }
  // Reads the selection rather than the current row: a list can have a current row with nothing
  // selected. No selection gives -1.
  int SelectedStyle() {
    const QList<QListWidgetItem*> selected = Find<QListWidget>("style-list")->selectedItems();
    return selected.isEmpty() ? -1 : Find<QListWidget>("style-list")->row(selected.first());
  }
  std::string ExpectedPage(int style, std::u32string_view word) {
    const auto result =
        inscriber::RenderWord(inscriber::Styles()[static_cast<std::size_t>(style)], word);
    // The page holds the word as well as its rows, so a different word changes the expected bytes.
    // toStdString() gives the word in UTF-8.
    return inscriber::PreviewPageBytes(
        QString::fromStdU32String(std::u32string(word)).toStdString(), result.inscription.pageRows);
  }
  void Type(const QString& word) {
    auto* edit = Find<QLineEdit>("word-box");
    // Typing adds to what is there, so the start-up word or the previous case's word has to go
    // first.
    edit->clear();
    // Key by key with the character's text: QTest::keyClicks knows no Cyrillic keys.
    for (const QChar character : word) {
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
  }
  QString Word() { return Find<QLineEdit>("word-box")->text(); }
};

// The fixture emptied the folder and the clipboard before building the window, so what is read
// here was put there by the window itself.
TEST_F(RunCopyTest, RunRightAfterStartUpGivesTheSamePageAndClipboard) {
  const std::string page = PageFile();
  const QString clipboard = Clipboard();

  Click("run-button");

  EXPECT_EQ(PageFile(), page);
  EXPECT_EQ(Clipboard(), clipboard);
  Click("copy-button");
  EXPECT_EQ(Clipboard(), clipboard) << "Copy after start-up gives the sample again";
}

TEST_F(RunCopyTest, AClickBesideTheItemsKeepsTheStyleForRun) {
  auto* list = Find<QListWidget>("style-list");
  // With both styles tried, a list that fell back to one fixed row would fail for the other style.
  for (const int style : {kOld, kStandard}) {
    SCOPED_TRACE(style);
    SelectStyle(style);
    // The list is 177 by 368, so this point is near the middle of its width and close to its lower
    // edge, beside the items.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(88, 360));
    // In Qt's single selection a click with Ctrl on the selected item normally deselects it; here
    // the style must stay selected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(style)).center());
    ASSERT_EQ(SelectedStyle(), style);
    Type(QStringLiteral("Дом"));
    Click("run-button");
    EXPECT_EQ(PageFile(), ExpectedPage(style, U"Дом"));
  }
}

TEST_F(RunCopyTest, EnterInTheWordBoxRuns) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::u32string word;
  } keys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier, U"Дом"},
              {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, U"Кот"}};
  SelectStyle(kOld);
  // The words differ, so the second key can't pass on the page and clipboard left by the first.
  for (const auto& key : keys) {
    SCOPED_TRACE(key.name);
    const std::u32string& word = key.word;
    Type(QString::fromStdU32String(word));
    QTest::keyClick(Find("word-box"), key.key, key.modifiers);
    EXPECT_EQ(PageFile(), ExpectedPage(kOld, word));
    EXPECT_EQ(Clipboard(), ExpectedClipboard(kOld, word));
  }
}

TEST_F(RunCopyTest, EmptyClipboardTextLeavesTheClipboardAsItWas) {
  const struct {
    const char* name;
    int style;
    const char* button;
  } cases[] = {
      {"Copy with the Old style before any Old-style render", kOld, "copy-button"},
      {"a Standard render of spaces only", kStandard, "run-button"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    SelectStyle(testCase.style);
    Type(QStringLiteral("   "));
    // A known text shows the difference between a clipboard left alone and one overwritten with an
    // empty string.
    QApplication::clipboard()->setText(QStringLiteral("what the user had"));
    Click(testCase.button);
    EXPECT_TRUE(errors_.messages.isEmpty());
    EXPECT_EQ(Clipboard(), QStringLiteral("what the user had"));
  }
  // The last case is the one that clicks Run, and Standard keeps spaces, so the page is that of
  // the three spaces.
  EXPECT_EQ(PageFile(), ExpectedPage(kStandard, U"   ")) << "the render itself went through";
}

TEST_F(RunCopyTest, WithNoStyleSelectedRunAndCopyDoNothing) {
  const std::string page = PageFile();
  Find<QListWidget>("style-list")->clearSelection();
  // A Run would drop the exclamation mark from the word, so its staying shows that no cleaning
  // took place.
  Type(QStringLiteral("Дом!"));
  QApplication::clipboard()->setText(QStringLiteral("before"));

  Click("run-button");
  Click("copy-button");

  EXPECT_EQ(PageFile(), page);
  EXPECT_EQ(Clipboard(), QStringLiteral("before"));
  EXPECT_EQ(Word(), QStringLiteral("Дом!")) << "the word is not cleaned";
}

TEST_F(RunCopyTest, RunRendersTheSelectedStyleAndWritesTheCleanedWordBack) {
  const struct {
    const char* name;
    int style;
    QString typed;
    std::u32string cleaned;
  } cases[] = {
      {"old", kOld, QStringLiteral("Да 1!"), U"Да1"},
      {"standard", kStandard, QStringLiteral("Да 1!"), U"Да 1"},
  };
  // The same typed text is cleaned by each style's own rule: "Да 1!" loses the space and the mark
  // under Old, giving "Да1", but just the mark under Standard, giving "Да 1".
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    SelectStyle(testCase.style);
    Type(testCase.typed);
    Click("run-button");

    EXPECT_EQ(Word(), QString::fromStdU32String(testCase.cleaned));
    EXPECT_EQ(Clipboard(), ExpectedClipboard(testCase.style, testCase.cleaned));
    const auto result = inscriber::RenderWord(
        inscriber::Styles()[static_cast<std::size_t>(testCase.style)], testCase.cleaned);
    // The view separates rows with a line feed and the clipboard with "\r\n", so each first row is
    // cut at its own separator before they are compared.
    const QString shownFirstRow =
        Find<QTextBrowser>("preview")->toPlainText().section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(
        shownFirstRow,
        ExpectedClipboard(testCase.style, testCase.cleaned).section(QStringLiteral("\r\n"), 0, 0))
        << "the view reads the rewritten page again";
    EXPECT_EQ(PageFile(),
              inscriber::PreviewPageBytes(QString::fromStdU32String(testCase.cleaned).toStdString(),
                                          result.inscription.pageRows));
  }
}

TEST_F(RunCopyTest, ALongPageScrollsWithWholeScrollBarsInsideTheFrame) {
  Type(QStringLiteral("Длинное слово для прокрутки 1234567890"));
  Click("run-button");
  auto* view = Find<QTextBrowser>("preview");
  QScrollBar* bar = view->horizontalScrollBar();
  // The position check below means something only for a bar that is shown, so the test stops here
  // if the 38 characters didn't need one.
  ASSERT_TRUE(bar->isVisible());
  const QRect visible = ToQRect(PreviewVisibleArea());
  // The visible area is in window coordinates, so the bar's corner is mapped to the window first.
  EXPECT_TRUE(visible.contains(QRect(bar->mapTo(window_.get(), QPoint(0, 0)), bar->size())));
  // The page starts at the strips' inner edge; a browser draws the Standard rows one pixel higher.
  EXPECT_EQ(view->viewport()->mapTo(window_.get(), QPoint(0, 0)), visible.topLeft() - QPoint(0, 1));
}

// Two results are in play: the rows of the last render, and the last Old rows, which outlive a
// later Standard render. After "Дом" in Old and "Кот" in Standard, Copy with Old selected still
// gives "Дом".
TEST_F(RunCopyTest, CopyFollowsTheSelectionNotTheLastRender) {
  SelectStyle(kOld);
  Type(QStringLiteral("Дом"));
  Click("run-button");
  const std::string oldPage = PageFile();

  SelectStyle(kStandard);
  Click("copy-button");
  EXPECT_EQ(Clipboard(), ExpectedClipboard(kOld, U"Дом", false))
      << "the result rows, which hold the old rows as references";

  Type(QStringLiteral("Кот"));
  Click("run-button");
  SelectStyle(kOld);
  Click("copy-button");
  EXPECT_EQ(Clipboard(), ExpectedClipboard(kOld, U"Дом")) << "the last old rows";
  EXPECT_NE(PageFile(), oldPage) << "Copy leaves the standard page in place";
}

TEST_F(RunCopyTest, ErrorsAreReportedAndTheWindowGoesOn) {
  const std::string page = PageFile();
  const QString clipboard = Clipboard();

  // None of "abc" is admitted by either style, so the cleaned word is empty and each Run reports
  // one error. Old comes last and stays selected for the rest of the test.
  for (const int style : {kStandard, kOld}) {
    SelectStyle(style);
    Type(QStringLiteral("abc"));
    Click("run-button");
  }
  EXPECT_EQ(errors_.messages, QStringList({"Range check error", "Range check error"}));
  EXPECT_EQ(Word(), QString()) << "the cleaned, empty word is written back";
  EXPECT_EQ(PageFile(), page);
  EXPECT_EQ(Clipboard(), clipboard);

  // Cleared so that the next comparison sees just the error of the failed save.
  errors_.messages.clear();
  std::filesystem::remove(PagePath());
  // A folder under the page's name makes opening the file for writing fail, whatever rights the
  // test runs with.
  std::filesystem::create_directory(PagePath());
  Type(QStringLiteral("Дом"));
  Click("run-button");
  EXPECT_EQ(errors_.messages, QStringList(QStringLiteral("Cannot create file ") +
                                          QString::fromStdString(PagePath().string())));
  EXPECT_EQ(Clipboard(), clipboard) << "nothing after the failed save";
  EXPECT_TRUE(window_->isVisible());

  // The folder is empty, so remove() can delete it. The word box still holds "Дом", so Run needs
  // no new typing.
  std::filesystem::remove(PagePath());
  Click("run-button");
  EXPECT_EQ(Clipboard(), ExpectedClipboard(kOld, U"Дом")) << "the next Run starts afresh";
}

}  // namespace
}  // namespace inscriber::testing

// The Qt window with a hostile style folder: it opens, names every skipped file whole in the help
// box (with a scroll bar, and again when the pointer leaves a control), ends a long name with an
// ellipsis, marks a style whose glyphs fail when its card is drawn, and says why in the error box
// when that style is run.
#include <unistd.h>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <string>

#include "catalog/styles.h"
#include "tests/window_qt/main_window_fixture.h"
#include "window_qt/style_list_view.h"

namespace inscriber::testing {
namespace {

namespace fs = std::filesystem;

class UserStylesTest : public MainWindowTest {
 protected:
  void SetUp() override {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr) oldDataHome_ = dataHome;
    // A folder of this process's own: ctest runs this fixture's tests side by side.
    dataHome_ =
        fs::temp_directory_path() / ("inscriber-window-user-styles-" + std::to_string(::getpid()));
    fs::remove_all(dataHome_);
    styles_ = dataHome_ / "inscriber" / "styles";
    fs::create_directories(styles_);
    Write("a-good.style", Style("good", "Хороший", "glyph а\n#.\n"));
    Write("b-wide.style", Style("wide", "Широкий", "glyph а\n#.\nglyph б\n#x\n"));
    Write("c-broken.style", "inscriber style 1\nid: broken\n");
    Write("d-long.style",
          Style("long", std::string(48, 'n') + "\u0438\u043C\u044F" + std::string(42, 'e'),
                "glyph а\n#.\n"));
    fs::create_symlink("/proc/self/mem", styles_ / "e-mem.style");
    ::setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    if (oldDataHome_) {
      ::setenv("XDG_DATA_HOME", oldDataHome_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    fs::remove_all(dataHome_);
  }

  static std::string Style(const std::string& id, const std::string& name,
                           const std::string& glyphs) {
    return "inscriber style 1\nid: " + id + "\nname: " + name + "\ndraw: cells\nheight: 1\n" +
           glyphs;
  }
  void Write(const std::string& file, const std::string& text) const {
    std::ofstream(styles_ / file, std::ios::binary) << text;
  }
  QString HelpText() { return Find<QPlainTextEdit>("help-box")->toPlainText(); }
  QString Skipped(const std::string& file, const std::string& why) const {
    return QString::fromStdString("Файл стиля пропущен: " + (styles_ / file).string() + why);
  }

  fs::path dataHome_;
  fs::path styles_;
  std::optional<std::string> oldDataHome_;
};

TEST_F(UserStylesTest, SkippedFilesAreNamedWholeAndComeBackAfterAHover) {
  const QString opening = HelpText();
  EXPECT_TRUE(
      opening.contains(Skipped("c-broken.style", ", line 2: missing header: no 'name:' line")))
      << opening.toStdString();
  EXPECT_TRUE(opening.contains(Skipped("e-mem.style", ": cannot read: Input/output error")));
  auto* helpBox = Find<QPlainTextEdit>("help-box");
  EXPECT_EQ(helpBox->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

  QWidget* wordBox = Find("word-box");
  QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), wordBox->mapToGlobal(QPointF(1, 1)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(wordBox, &move);
  EXPECT_TRUE(HelpText().startsWith(QStringLiteral("Введите ваше слово.")));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(wordBox, &leave);
  EXPECT_EQ(HelpText(), opening);
}

TEST_F(UserStylesTest, TheListEndsALongNameWithAnEllipsisAndMarksAStyleThatCannotDraw) {
  auto* list = Find<QListWidget>("style-list");
  const std::size_t builtIn = inscriber::BuiltInStyles().size();
  ASSERT_EQ(list->count(), static_cast<int>(builtIn + 3));
  EXPECT_EQ(list->item(static_cast<int>(builtIn))->text(), QStringLiteral("Хороший"));
  const QListWidgetItem* longName = list->item(static_cast<int>(builtIn + 2));
  EXPECT_TRUE(longName->text().endsWith(QChar(0x2026))) << longName->text().toStdString();
  EXPECT_EQ(longName->toolTip().size(), 93);

  // The cards come into sight as the list is scrolled to its end and painted.
  window_->Start();
  list->scrollToBottom();
  const QString missing = Skipped(
      "b-wide.style", ", line 9: a glyph row is 1 to 64 cells, '#' for ink and '.' for blank");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        list->viewport()->repaint();
        return HelpText().contains(missing);
      },
      10000))
      << HelpText().toStdString();
  const QImage card = list->item(static_cast<int>(builtIn + 1))->icon().pixmap(128).toImage();
  int red = 0;
  for (int y = 0; y < card.height(); ++y) {
    for (int x = 0; x < card.width(); ++x) red += card.pixel(x, y) == 0xFFCC3333u ? 1 : 0;
  }
  EXPECT_GT(red, 200);
  EXPECT_TRUE(errors_.messages.isEmpty());
}

TEST_F(UserStylesTest, RunInAStyleThatCannotDrawSaysWhyInTheErrorBox) {
  window_->Start();
  static_cast<StyleListView*>(Find<QListWidget>("style-list"))
      ->SelectStyle(static_cast<int>(inscriber::BuiltInStyles().size() + 1));
  window_->RunSelectedStyle();
  EXPECT_EQ(errors_.messages,
            QStringList{QString::fromStdString(
                (styles_ / "b-wide.style").string() +
                ", line 9: a glyph row is 1 to 64 cells, '#' for ink and '.' for blank")});
}

}  // namespace
}  // namespace inscriber::testing

// The main window against its layout: every control's place, size, picture, text and colour, the
// stacking order, the window's own size and frame, and the tab order's first control.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "catalog/styles.h"
#include "tests/window_qt/main_window_fixture.h"
#include "window_model/window_texts.h"
#include "window_qt/picture_control.h"
#include "window_qt/qt_conversions.h"

namespace inscriber::testing {
namespace {

// Compares the built window with a table of expected controls, then checks the settings that the
// table doesn't cover, such as cursors, scroll bars and focus. The table's order matters as well
// as its values, because the loop also checks that each control is stacked above the ones listed
// before it. Apart from the focus check at the end, the tests look at the window before Start(),
// so what they see was set up by its constructor.
const QColor kGrey(0xED, 0xED, 0xED);

struct ExpectedControl {
  const char* name;
  QRect geometry;
  // Left as {} this is a default QSize of -1 by -1, which isValid() rejects, so the control is not
  // checked as a picture. For the background, the picture is 1 by 800 while the control is 1000 by
  // 800.
  QSize picture;  // the picture's own size, for pictures
  QString text;   // the text, for text controls and the list (items joined by "|")
  bool grey;      // painted with the site's grey
};

// A control of another class gives a null string, which compares equal to the table's empty text.
// The preview is one of these: QTextBrowser is not a QPlainTextEdit, so its page text is not
// compared here.
QString TextOf(const QWidget& control) {
  if (auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
  if (auto* memo = qobject_cast<const QPlainTextEdit*>(&control)) return memo->toPlainText();
  if (auto* list = qobject_cast<const QListWidget*>(&control)) {
    QStringList items;
    for (int row = 0; row < list->count(); ++row) items.append(list->item(row)->text());
    return items.join(QLatin1Char('|'));
  }
  return {};
}

// Reads the colour from the palette for the role the widget uses as its background, so the window
// needn't be shown or painted.
QColor BackgroundOf(const QWidget& control) {
  return control.palette().color(control.backgroundRole());
}

// Every built-in style's name in list order, the Standard and Old styles first.
QString BuiltInStyleNames() {
  QStringList names;
  for (const inscriber::Style& style : inscriber::BuiltInStyles()) {
    names.append(ToQString(style.displayName));
  }
  return names.join(QLatin1Char('|'));
}

TEST_F(MainWindowTest, ControlsStandWhereTheLayoutPutsThem) {
  // The literal ends in a line break, so the last opening line follows as the fourth line of the
  // box.
  const QString helpLines =
      QStringLiteral(
          "Программа по созданию надписей из \nсимволов для сайта vk.com. \nПользуйтесь и "
          "наслаждайтесь!\n") +
      ToQString(OpeningHelpLines().back());
  // In creation order, which is also the stacking order from the bottom.
  const ExpectedControl expected[] = {
      {"background", {0, 0, 1000, 800}, {1, 800}, {}, false},
      {"skin", {0, 0, 705, 532}, {700, 499}, {}, false},
      {"about-glyph", {654, 5, 14, 10}, {14, 14}, {}, false},
      {"minimise-glyph", {668, 5, 14, 14}, {14, 14}, {}, false},
      {"close-glyph", {682, 5, 14, 14}, {14, 14}, {}, false},
      {"run-button", {215, 135, 86, 31}, {}, {}, false},
      {"copy-button", {305, 135, 106, 31}, {}, {}, false},
      {"banner", {0, 0, 571, 75}, {571, 75}, {}, false},
      // The view takes the part of the browser control's place that its frame strips leave visible.
      {"preview", {226, 209, 444, 259}, {}, {}, false},
      {"style-list", {18, 105, 177, 368}, {}, BuiltInStyleNames(), true},
      {"word-box", {226, 104, 177, 21}, {}, QStringLiteral("Пример"), true},
      {"frame-left", {223, 204, 3, 266}, {}, {}, true},
      {"frame-bottom", {223, 468, 449, 4}, {}, {}, true},
      {"frame-right", {670, 204, 3, 266}, {}, {}, true},
      {"frame-top", {225, 206, 449, 3}, {}, {}, true},
      {"help-box", {474, 103, 199, 72}, {}, helpLines, true},
      {"reading-font-choice", {290, 84, 162, 17}, {}, {}, true},
      {"shape-status", {306, 187, 260, 15}, {}, {}, false},
  };

  // One below the first valid index, so a control at index 0 passes, while the -1 that indexOf()
  // gives for a widget that isn't a child of the window fails.
  qsizetype previousStackIndex = -1;
  for (const ExpectedControl& control : expected) {
    SCOPED_TRACE(control.name);
    const QWidget* widget = Find(control.name);
    ASSERT_NE(widget, nullptr);
    // Geometry is relative to the parent, so the expected places hold only for direct children of
    // the window.
    EXPECT_EQ(widget->parentWidget(), window_.get());
    EXPECT_EQ(widget->geometry(), control.geometry);
    if (control.picture.isValid()) {
      auto* picture = qobject_cast<const PictureControl*>(widget);
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(picture->Picture().size(), control.picture);
    }
    EXPECT_EQ(TextOf(*widget), control.text);
    if (control.grey) {
      EXPECT_EQ(BackgroundOf(*widget), kGrey);
    }
    // Qt keeps children() in stacking order, moving a raised widget to the end. The list can also
    // hold objects that aren't widgets, so the indices must grow but needn't be consecutive.
    const qsizetype stackIndex = window_->children().indexOf(widget);
    EXPECT_GT(stackIndex, previousStackIndex) << "drawn over the controls listed before it";
    previousStackIndex = stackIndex;
  }
}

TEST_F(MainWindowTest, WindowIsBorderlessFixedAndStartsTypingInTheWord) {
  EXPECT_TRUE(window_->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(window_->size(), QSize(697, 492));
  // Equal limits are what keep the window from being resized.
  EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
  // pixelSize() is -1 for a font set in points, so this also requires a size given in pixels.
  EXPECT_EQ(window_->font().pixelSize(), 11);

  auto* edit = Find<QLineEdit>("word-box");
  EXPECT_FALSE(edit->hasFrame());
  auto* help = Find<QPlainTextEdit>("help-box");
  EXPECT_TRUE(help->isReadOnly());
  EXPECT_EQ(help->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(help->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(help->lineWrapMode(), QPlainTextEdit::WidgetWidth);

  auto* list = Find<QListWidget>("style-list");
  EXPECT_EQ(list->viewMode(), QListView::IconMode);
  EXPECT_EQ(list->iconSize(), QSize(128, 128));
  for (int row = 0; row < list->count(); ++row) {
    EXPECT_FALSE(list->item(row)->icon().isNull()) << "every style has its picture";
  }
  for (const char* handCursor :
       {"about-glyph", "minimise-glyph", "close-glyph", "run-button", "copy-button", "banner"}) {
    EXPECT_EQ(Find(handCursor)->cursor().shape(), Qt::PointingHandCursor) << handCursor;
  }

  // Start() comes before the focus check. focusWidget() names the child that has the focus within
  // this window, even if the window itself isn't the active one.
  window_->Start();
  EXPECT_EQ(window_->focusWidget(), edit) << "the word is first in the tab order";
}

}  // namespace
}  // namespace inscriber::testing

// The window's chrome: the picture buttons' three faces and their click, dragging by the skin with
// any button until that button is released, the focus mark, the glyphs, and the About window's
// picture, wallet box and closing.
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "tests/window_qt/main_window_fixture.h"
#include "window_model/window_texts.h"
#include "window_qt/about_window.h"
#include "window_qt/focus_marker.h"
#include "window_qt/picture_control.h"
#include "window_qt/qt_conversions.h"
#include "window_qt/three_state_picture_button.h"

namespace inscriber::testing {
namespace {

using Face = ThreeStatePictureButton::Face;

// Starts the window before each test and hands mouse events straight to a widget, so a test
// controls exactly which button changed and which are still held.
class ChromeTest : public MainWindowTest {
 protected:
  // The base set-up runs first, because Start is called on the window that the base fixture holds.
  void SetUp() override {
    MainWindowTest::SetUp();
    window_->Start();
  }
  // The button is the one that changed, and held is the state after the event: a press includes
  // its button, a release leaves it out, and a move names no button. Delivery is synchronous, so
  // the effect can be checked on the next line.
  static void Send(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
                   Qt::MouseButtons held) {
    // The global position is worked out from where the widget stands now. Once a drag has moved
    // the window, the same local point therefore gives a different global one.
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
};

TEST_F(ChromeTest, PictureButtonShowsItsFacesAndClicksOnlyWithoutLeaving) {
  auto* button = Find<ThreeStatePictureButton>("copy-button");
  int clicks = 0;
  QObject::connect(button, &ThreeStatePictureButton::Clicked, [&clicks] { ++clicks; });
  EXPECT_EQ(button->CurrentFace(), Face::kPassive);

  // The three points are the local, window and screen positions; only the last is mapped, since
  // the event is sent directly to the button.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(button->mapToGlobal(QPoint(5, 5))));
  QApplication::sendEvent(button, &enter);
  EXPECT_EQ(button->CurrentFace(), Face::kActive);
  Send(button, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(button->CurrentFace(), Face::kPushed);
  Send(button, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->CurrentFace(), Face::kActive);

  // Leaving with the button held cancels the click for good: coming back to (5, 5) before the
  // release does not restore it, so the count stays at 1.
  Send(button, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  Send(button, QEvent::MouseMove, {500, 5}, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(button->CurrentFace(), Face::kPassive) << "the mouse is off the button";
  Send(button, QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::LeftButton);
  Send(button, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(clicks, 1) << "the mouse left the button while it was held";

  Send(button, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
  Send(button, QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(clicks, 1) << "only the left button clicks";
}

TEST_F(ChromeTest, SkinDragsTheWindowWithAnyButton) {
  QWidget* skin = Find("skin");
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    // Taken anew for each button, since the drag before it has already moved the window.
    const QPoint before = window_->pos();
    Send(skin, QEvent::MouseButtonPress, {300, 90}, button, button);
    // From (300, 90) to (340, 70) the mouse travels 40 right and 20 up, and the window must move
    // by just that much.
    Send(skin, QEvent::MouseMove, {340, 70}, Qt::NoButton, button);
    Send(skin, QEvent::MouseButtonRelease, {340, 70}, button, Qt::NoButton);
    EXPECT_EQ(window_->pos(), before + QPoint(40, -20)) << button;
  }
}

TEST_F(ChromeTest, EachDragEndsWhenItsButtonIsReleased) {
  QWidget* skin = Find("skin");
  const QPoint start = window_->pos();
  // The right button goes down first and stays down while the left is pressed and released, so the
  // left release must not end the right button's drag.
  Send(skin, QEvent::MouseButtonPress, {300, 90}, Qt::RightButton, Qt::RightButton);
  Send(skin, QEvent::MouseButtonPress, {300, 90}, Qt::LeftButton, Qt::RightButton | Qt::LeftButton);
  Send(skin, QEvent::MouseButtonRelease, {300, 90}, Qt::LeftButton, Qt::RightButton);
  Send(skin, QEvent::MouseMove, {310, 100}, Qt::NoButton, Qt::RightButton);
  EXPECT_EQ(window_->pos(), start + QPoint(10, 10)) << "the right button still drags";
  Send(skin, QEvent::MouseButtonRelease, {310, 100}, Qt::RightButton, Qt::NoButton);
  // No button is held here, so this move, far from the last point, must leave the window where the
  // drag put it.
  Send(skin, QEvent::MouseMove, {350, 150}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(window_->pos(), start + QPoint(10, 10)) << "released: the window stays";

  // No release is sent for the middle button. The first move with nothing held has to end the
  // drag, and the second shows that it does not resume.
  Send(skin, QEvent::MouseButtonPress, {300, 90}, Qt::MiddleButton, Qt::MiddleButton);
  Send(skin, QEvent::MouseMove, {350, 150}, Qt::NoButton, Qt::NoButton);
  Send(skin, QEvent::MouseMove, {380, 170}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(window_->pos(), start + QPoint(10, 10)) << "a release the skin never saw ends it too";
}

TEST_F(ChromeTest, TheFocusedControlIsMarked) {
  auto* marker = window_->findChild<FocusMarker*>();
  ASSERT_NE(marker, nullptr);
  // A widget has the keyboard focus only while its window is the active one, so without this the
  // hasFocus check below could fail.
  QApplication::setActiveWindow(window_.get());
  for (const char* name : {"word-box", "preview", "style-list", "help-box"}) {
    SCOPED_TRACE(name);
    QWidget* control = Find(name);
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control->hasFocus());
    EXPECT_EQ(marker->MarkedControl(), control);
    EXPECT_TRUE(marker->isVisible());
    // The two geometries can be compared directly only while marker and control share one parent.
    // The same rectangle then serves as coordinates in the window's picture, which assumes one
    // image pixel for each widget pixel.
    EXPECT_EQ(marker->geometry(), control->geometry());
    const QImage shot = window_->grab().toImage();
    const QRect edge = control->geometry();
    for (const int row : {edge.top(), edge.bottom()}) {
      int dotted = 0;
      for (int x = edge.left(); x <= edge.right(); ++x)
        dotted += shot.pixel(x, row) == qRgb(0, 0, 0);
      // The line has gaps, so only more than a quarter of the row must be black: a control 400
      // wide needs at least 101 black pixels.
      EXPECT_GT(dotted, edge.width() / 4) << "a dotted line along row " << row;
    }
  }
}

TEST_F(ChromeTest, GlyphsAndBannerOpenAboutMinimiseAndClose) {
  AboutWindow& about = window_->About();
  for (const char* opener : {"about-glyph", "banner"}) {
    bool shownModal = false;
    // The click on the opener does not return until the modal window closes, so the check and the
    // closing click are queued beforehand and run inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
      shownModal = about.isVisible() && QApplication::activeModalWidget() == &about;
      QTest::mouseClick(about.findChild<PictureControl*>(QStringLiteral("about-picture")),
                        Qt::LeftButton);
    });
    QTest::mouseClick(Find(opener), Qt::LeftButton);
    EXPECT_TRUE(shownModal) << opener;
    EXPECT_FALSE(about.isVisible()) << "a click on its picture closes it";
  }
  EXPECT_TRUE(window_->isVisible());

  QTest::mouseClick(Find("minimise-glyph"), Qt::LeftButton);
  EXPECT_TRUE(window_->isMinimized());
  // Restored first, so that the close glyph is clicked on a window that is showing.
  window_->showNormal();

  QTest::mouseClick(Find("close-glyph"), Qt::LeftButton);
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(std::filesystem::exists(PagePath())) << "main.html stays";
}

TEST_F(ChromeTest, AboutWindowHoldsItsPictureAndTheWalletLines) {
  AboutWindow& about = window_->About();
  EXPECT_TRUE(about.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(about.isModal());
  EXPECT_EQ(about.size(), QSize(483, 312));

  auto* picture = about.findChild<PictureControl*>(QStringLiteral("about-picture"));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->geometry(), QRect(0, 0, 480, 306));
  auto* background = about.findChild<PictureControl*>(QStringLiteral("about-background"));
  ASSERT_NE(background, nullptr);
  // Larger than the 483 by 312 window, which clips it; the part beyond the picture's 480 by 306 is
  // what shows at the right and bottom edges.
  EXPECT_EQ(background->geometry(), QRect(0, 0, 651, 500));

  auto* wallets = about.findChild<QPlainTextEdit*>(QStringLiteral("about-text-box"));
  ASSERT_NE(wallets, nullptr);
  // The box ends at x 442 and y 292, wholly inside the picture's area, so it can be seen only if
  // it is stacked above the picture.
  EXPECT_EQ(wallets->geometry(), QRect(25, 247, 417, 45));
  EXPECT_TRUE(wallets->isReadOnly());
  EXPECT_TRUE(wallets->font().bold());
  EXPECT_TRUE(wallets->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
  const QString walletText = JoinLines(AboutLines());
  EXPECT_EQ(AboutLines().size(), 3u);
  EXPECT_EQ(wallets->toPlainText(), walletText);
  // Qt stacks sibling widgets in the order of the children list, later ones on top.
  EXPECT_GT(about.children().indexOf(wallets), about.children().indexOf(picture))
      << "the box stands above the picture";

  // Queued before ShowAbout, which blocks until accept is called. The copy comes before the
  // typing, so the clipboard holds the text as it was first shown.
  QTimer::singleShot(0, [&] {
    wallets->selectAll();
    wallets->copy();
    QTest::keyClicks(wallets, QStringLiteral("x"));
    about.accept();
  });
  window_->ShowAbout();
  EXPECT_EQ(Clipboard(), walletText);
  EXPECT_EQ(wallets->toPlainText(), walletText) << "typing changes nothing";
}

}  // namespace
}  // namespace inscriber::testing

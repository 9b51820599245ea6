// Hover help: the opening lines, the text of each of the twelve controls, and the controls that
// leave the help box as it was.
#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "tests/window_qt/main_window_fixture.h"

namespace inscriber::testing {
namespace {

// Sends mouse moves straight to the window's controls and reads the help box after each one. A
// move over a control with a help text must replace the box's whole content, and a move over a
// silent control must leave it alone. Both tests use the fixture's freshly built window without
// calling Start(), so the box begins with the opening lines.
class HoverHelpTest : public MainWindowTest {
 protected:
  void MoveOver(const char* name) {
    QWidget* target = Find(name);
    // A scroll area gets its mouse events on its viewport, the child widget covering its inside,
    // so the move for the list, the preview and the help box goes there.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) target = area->viewport();
    const QPointF inside(1, 1);
    QMouseEvent move(QEvent::MouseMove, inside, target->mapToGlobal(inside), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers the event before it returns, so the help box can be read at once
    // without running the event loop.
    QApplication::sendEvent(target, &move);
  }
  QString HelpText() { return Find<QPlainTextEdit>("help-box")->toPlainText(); }
};

TEST_F(HoverHelpTest, EachControlShowsItsTextAlone) {
  const QString result =
      QStringLiteral("Результат работы программы. Копируйте свое творение на vk.com.");
  const struct {
    const char* control;
    QString text;
  } cases[] = {
      {"word-box", QStringLiteral("Введите ваше слово. Можно использовать ТОЛЬКО русские буквы и "
                                  "цифры! Любые другие символы будут удалены.")},
      {"style-list",
       QStringLiteral("Здесь можно выбрать тип надписи. Пока только в количестве двух вариантов.")},
      {"about-glyph", QStringLiteral("О программе.")},
      {"minimise-glyph", QStringLiteral("Свернуть программу.")},
      {"close-glyph", QStringLiteral("Закрыть программу.")},
      {"frame-top", result},
      {"frame-right", result},
      {"frame-bottom", result},
      {"frame-left", result},
      {"copy-button", QStringLiteral("Копирует в буфер обмена результат программы.")},
      {"run-button", QStringLiteral("Запуск программы с выбранными настройками.")},
      {"reading-font-choice",
       QStringLiteral("Шрифт, которым надпись прочтут в записи. Выберите его, и "
                      "«Запуск» и «Копировать» подберут знаки клеток так, чтобы "
                      "надпись не расползалась в этом шрифте.")},
  };
  for (const auto& testCase : cases) {
    MoveOver(testCase.control);
    EXPECT_EQ(HelpText(), testCase.text) << testCase.control;
  }
}

TEST_F(HoverHelpTest, OtherControlsLeaveTheLastText) {
  // Three line breaks split into four parts, which tells the opening text from the controls'
  // texts, as those have no line break.
  EXPECT_EQ(HelpText().split(QLatin1Char('\n')).size(), 4) << "four opening lines";
  for (const char* silent :
       {"background", "skin", "banner", "preview", "help-box", "shape-status"}) {
    MoveOver(silent);
    EXPECT_EQ(HelpText().split(QLatin1Char('\n')).size(), 4) << silent;
  }

  MoveOver("word-box");
  MoveOver("style-list");
  // With a control's text in the box, a silent control must neither clear it nor bring the opening
  // lines back.
  const QString listText = HelpText();
  for (const char* silent : {"skin", "banner", "preview"}) {
    MoveOver(silent);
    EXPECT_EQ(HelpText(), listText) << silent;
  }
}

}  // namespace
}  // namespace inscriber::testing

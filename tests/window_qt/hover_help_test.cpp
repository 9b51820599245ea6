// Hover help: the opening lines, the text of each of the twelve controls, and the controls that
// leave the help box as it was.
#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "tests/window_qt/main_window_fixture.h"

namespace inscriber::testing {
namespace {

class HoverHelpTest : public MainWindowTest {
 protected:
  void MoveOver(const char* name) {
    QWidget* target = Find(name);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) target = area->viewport();
    const QPointF inside(1, 1);
    QMouseEvent move(QEvent::MouseMove, inside, target->mapToGlobal(inside), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
  }
  QString HelpText() { return Find<QPlainTextEdit>("Memo2")->toPlainText(); }
};

TEST_F(HoverHelpTest, EachControlShowsItsTextAlone) {
  const QString result =
      QStringLiteral("Результат работы программы. Копируйте свое творение на vk.com.");
  const struct {
    const char* control;
    QString text;
  } cases[] = {
      {"Edit1", QStringLiteral("Введите ваше слово. Можно использовать ТОЛЬКО русские буквы и "
                               "цифры! Любые другие символы будут удалены.")},
      {"ListView1",
       QStringLiteral("Здесь можно выбрать тип надписи. Пока только в количестве двух вариантов.")},
      {"Image5", QStringLiteral("О программе.")},
      {"Image4", QStringLiteral("Свернуть программу.")},
      {"Image3", QStringLiteral("Закрыть программу.")},
      {"Panel1", result},
      {"Panel2", result},
      {"Panel3", result},
      {"Panel4", result},
      {"glGraphicButton2", QStringLiteral("Копирует в буфер обмена результат программы.")},
      {"glGraphicButton1", QStringLiteral("Запуск программы с выбранными настройками.")},
      {"ComboBox1", QStringLiteral("Шрифт, которым надпись прочтут в записи. Выберите его, и "
                                   "«Запуск» и «Копировать» подберут знаки клеток так, чтобы "
                                   "надпись не расползалась в этом шрифте.")},
  };
  for (const auto& testCase : cases) {
    MoveOver(testCase.control);
    EXPECT_EQ(HelpText(), testCase.text) << testCase.control;
  }
}

TEST_F(HoverHelpTest, OtherControlsLeaveTheLastText) {
  EXPECT_EQ(HelpText().split(QLatin1Char('\n')).size(), 4) << "four opening lines";
  for (const char* silent : {"Image1", "Image2", "Image6", "CppWebBrowser1", "Memo2", "Label1"}) {
    MoveOver(silent);
    EXPECT_EQ(HelpText().split(QLatin1Char('\n')).size(), 4) << silent;
  }

  MoveOver("Edit1");
  MoveOver("ListView1");
  const QString listText = HelpText();
  for (const char* silent : {"Image2", "Image6", "CppWebBrowser1"}) {
    MoveOver(silent);
    EXPECT_EQ(HelpText(), listText) << silent;
  }
}

}  // namespace
}  // namespace inscriber::testing

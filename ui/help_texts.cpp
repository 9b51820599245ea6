// The help box's texts, with the site's domain and the build's own values filled in.
#include "help_texts.h"

#include <array>

#include "build_settings.h"

namespace inscriber {
namespace {

// Gives Panel1 to Panel4 one shared wording; kSiteDomain is a plain char string, which QString's +
// decodes as UTF-8.
QString ResultText() {
  return QStringLiteral("Результат работы программы. Копируйте свое творение на ") + kSiteDomain +
         QStringLiteral(".");
}

// The row count stands here and again in HoverTexts(), so both change together. An extra row does
// not compile, but a missing one does: ten rows would leave an eleventh with a null controlName
// and an empty text.
std::array<HoverText, 11> MakeHoverTexts() {
  return {{
      {"Edit1", QStringLiteral("Введите ваше слово. Можно использовать ТОЛЬКО русские буквы и "
                               "цифры! Любые другие символы будут удалены.")},
      {"ListView1", QStringLiteral("Здесь можно выбрать тип надписи. Пока только в количестве "
                                   "двух вариантов.")},
      {"Image5", QStringLiteral("О программе.")},
      {"Image4", QStringLiteral("Свернуть программу.")},
      {"Image3", QStringLiteral("Закрыть программу.")},
      {"Panel1", ResultText()},
      {"Panel2", ResultText()},
      {"Panel3", ResultText()},
      {"Panel4", ResultText()},
      {"glGraphicButton2", QStringLiteral("Копирует в буфер обмена результат программы.")},
      {"glGraphicButton1", QStringLiteral("Запуск программы с выбранными настройками.")},
  }};
}

}  // namespace

QStringList OpeningHelpLines() {
  return {
      QStringLiteral("Программа по созданию надписей из "),
      QStringLiteral("символов для сайта ") + kSiteDomain + QStringLiteral(". "),
      QStringLiteral("Пользуйтесь и наслаждайтесь!"),
      QString::fromUtf8(build_settings::kMakerAddress),
  };
}

std::span<const HoverText> HoverTexts() {
  // Built on the first call and kept until the program ends, because the returned span only points
  // at the rows; with a plain local array it would dangle as soon as the function returned.
  static const std::array<HoverText, 11> texts = MakeHoverTexts();
  return texts;
}

QStringList WalletLines() {
  QStringList lines;
  // Keeps the order of kWalletLines, one list entry per line.
  for (const char* line : build_settings::kWalletLines) lines.append(QString::fromUtf8(line));
  return lines;
}

}  // namespace inscriber

// The windows' texts, with the site's domain and the build's own values filled in.
#include "window_texts.h"

#include <array>

#include "build_settings.h"

namespace inscriber {
namespace {

// Supplies the windows' texts, putting the site's domain and the build's own values in as the
// strings are made. The hover texts are made once and handed out as a view, while the help and
// About lines are made anew at each call and belong to the caller.
std::string ResultText() {
  return std::string("Результат работы программы. Копируйте свое творение на ") + kSiteDomain + ".";
}

// The size must match the rows: one row too few still compiles and leaves an entry with a null
// name.
std::array<HoverText, 11> MakeHoverTexts() {
  return {{
      {"Edit1",
       "Введите ваше слово. Можно использовать ТОЛЬКО русские буквы и цифры! Любые другие символы "
       "будут удалены."},
      {"ListView1", "Здесь можно выбрать тип надписи. Пока только в количестве двух вариантов."},
      {"Image5", "О программе."},
      {"Image4", "Свернуть программу."},
      {"Image3", "Закрыть программу."},
      {"Panel1", ResultText()},
      {"Panel2", ResultText()},
      {"Panel3", ResultText()},
      {"Panel4", ResultText()},
      {"glGraphicButton2", "Копирует в буфер обмена результат программы."},
      {"glGraphicButton1", "Запуск программы с выбранными настройками."},
  }};
}

}  // namespace

std::vector<std::string> OpeningHelpLines() {
  return {
      "Программа по созданию надписей из ",
      std::string("символов для сайта ") + kSiteDomain + ". ",
      "Пользуйтесь и наслаждайтесь!",
      build_settings::kMakerAddress,
  };
}

std::span<const HoverText> HoverTexts() {
  // Made at the first call and kept until the program ends, so the returned span stays valid.
  static const std::array<HoverText, 11> texts = MakeHoverTexts();
  return texts;
}

std::vector<std::string> AboutLines() {
  return {std::begin(build_settings::kWalletLines), std::end(build_settings::kWalletLines)};
}

}  // namespace inscriber

// The windows' texts, with the site's domain and the build's own values or facts filled in.
#include "window_model/window_texts.h"

#include <array>

#include "window_model/build_settings.h"

namespace inscriber {
// Builds the text the windows display from fixed Russian wording and the values in build_settings.
// BuiltProgramFacts gathers those values; the overloads that take no facts pass its result to the
// ones that do, so each choice between the maker's details and the program's own facts is made in
// one place. The hover texts are built once and shared, while the other functions return strings
// that belong to the caller.
inline namespace window_model {
namespace {

std::string ResultText() {
  return std::string("Результат работы программы. Копируйте свое творение на ") + kSiteDomain + ".";
}

// The array size has to follow the list: a thirteenth entry would not compile, but a missing one
// would leave a value-initialised entry with an empty text.
std::array<HoverText, 12> MakeHoverTexts() {
  return {{
      {ControlRole::kWordBox,
       "Введите ваше слово. Можно использовать ТОЛЬКО русские буквы и цифры! Любые другие символы "
       "будут удалены."},
      {ControlRole::kStyleList,
       "Здесь можно выбрать тип надписи. Пока только в количестве двух вариантов."},
      {ControlRole::kAboutGlyph, "О программе."},
      {ControlRole::kMinimiseGlyph, "Свернуть программу."},
      {ControlRole::kCloseGlyph, "Закрыть программу."},
      {ControlRole::kFrameTop, ResultText()},
      {ControlRole::kFrameRight, ResultText()},
      {ControlRole::kFrameBottom, ResultText()},
      {ControlRole::kFrameLeft, ResultText()},
      {ControlRole::kCopyButton, "Копирует в буфер обмена результат программы."},
      {ControlRole::kRunButton, "Запуск программы с выбранными настройками."},
      {ControlRole::kReadingFontChoice,
       "Шрифт, которым надпись прочтут в записи. Выберите его, и «Запуск» и «Копировать» подберут "
       "знаки клеток так, чтобы надпись не расползалась в этом шрифте."},
  }};
}

std::string NameAndVersion(const ProgramFacts& facts) {
  return facts.name + " " + facts.version;
}

}  // namespace

ProgramFacts BuiltProgramFacts() {
  ProgramFacts facts{build_settings::kProgramName,
                     build_settings::kProgramVersion,
                     build_settings::kLicence,
                     build_settings::kMakerAddress,
                     {}};
  // The first character of the first line decides for all of them: if that line is empty,
  // walletLines stays empty and AboutLines falls back to the program's facts.
  if (*build_settings::kWalletLines[0] != '\0') {
    facts.walletLines.assign(std::begin(build_settings::kWalletLines),
                             std::end(build_settings::kWalletLines));
  }
  return facts;
}

std::vector<std::string> OpeningHelpLines(const ProgramFacts& facts) {
  return {
      "Программа по созданию надписей из ",
      std::string("символов для сайта ") + kSiteDomain + ". ",
      "Пользуйтесь и наслаждайтесь!",
      facts.makerAddress.empty() ? NameAndVersion(facts) + ", лицензия " + facts.licence
                                 : facts.makerAddress,
  };
}

std::vector<std::string> OpeningHelpLines() {
  return OpeningHelpLines(BuiltProgramFacts());
}

std::vector<std::string> OpeningHelpLines(std::span<const inscriber::StyleFileProblem> problems) {
  // Problems follow in the order given; an empty span leaves just the opening lines.
  std::vector<std::string> lines = OpeningHelpLines();
  for (const inscriber::StyleFileProblem& problem : problems) {
    lines.push_back((problem.aboutFolder ? "Папка стилей: " : "Файл стиля пропущен: ") +
                    inscriber::DescribeProblem(problem));
  }
  return lines;
}

std::string MissingStyleLine(const std::string& problem) {
  return "Файл стиля пропущен: " + problem;
}

std::span<const HoverText> HoverTexts() {
  // Static because the returned span only points at the array; a plain local would be gone when
  // the caller reads it.
  static const std::array<HoverText, 12> texts = MakeHoverTexts();
  return texts;
}

std::vector<std::string> AboutLines(const ProgramFacts& facts) {
  if (!facts.walletLines.empty()) return facts.walletLines;
  return {NameAndVersion(facts), "Лицензия " + facts.licence,
          "Свободная программа: её можно менять и раздавать."};
}

std::vector<std::string> AboutLines() {
  return AboutLines(BuiltProgramFacts());
}

}  // namespace window_model
}  // namespace inscriber

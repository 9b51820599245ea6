// The reading-font choice's rule and its Russian texts.
#include "window_model/reading_font_choice.h"

#include <cmath>
#include <cstdio>

#include "catalog/style_file_problem.h"
#include "reading_fonts/cell_drift.h"
#include "reading_fonts/style_shape.h"

namespace inscriber {
inline namespace window_model {
namespace {

namespace reading = inscriber::reading;

// "1,8 клетки": a share of a cell is said with the genitive singular, as Russian says fractions.
// Written from whole tenths, so that the page's module needs no formatting of floating point.
std::string CellsText(double cells) {
  const long tenths = std::lround(cells * 10);
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " клетки";
}

std::string UnknownText(const reading::Drift& drift) {
  std::string codes;
  for (char32_t character : drift.unknown) {
    char code[16];
    std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(character));
    codes += code;
  }
  return "ширина" + codes + " неизвестна";
}

// What a drift is called after a font's name: "1,8 клетки" or "ширина U+2800 неизвестна".
std::string DriftText(const reading::Drift& drift) {
  return drift.Known() ? CellsText(drift.cells) : UnknownText(drift);
}

// "в 1 шрифте", "в 10 шрифтах", "в 21 шрифте".
std::string InFonts(std::size_t count) {
  const bool singular = count % 10 == 1 && count % 100 != 11;
  return "в " + std::to_string(count) + (singular ? " шрифте" : " шрифтах");
}

// The options Run draws the style in for the item.
inscriber::RenderOptions OptionsFor(const inscriber::Style& style, int item,
                                    std::u32string_view word) {
  const reading::ReadingFont* font = ReadingFontOfItem(item);
  return font ? reading::FittedOptions(style, *font, word) : inscriber::RenderOptions{};
}

reading::Drift DriftIn(const inscriber::Style& style, const reading::ReadingFont& font,
                       std::u32string_view word) {
  return reading::StyleDrift(style, font, reading::JudgedWord(style, word),
                             reading::FittedOptions(style, font, word));
}

// The drift in the item's font, or the worst of every font for "любой".
reading::Drift WorstDrift(const inscriber::Style& style, int item, std::u32string_view word) {
  if (const reading::ReadingFont* font = ReadingFontOfItem(item))
    return DriftIn(style, *font, word);
  reading::Drift worst;
  for (const reading::Drift& drift :
       reading::StyleDrifts(style, reading::JudgedWord(style, word))) {
    if (!drift.Known() && worst.Known()) worst = drift;
    if (worst.Known() && drift.cells > worst.cells) worst = drift;
  }
  return worst;
}

}  // namespace

std::vector<std::string> ReadingFontChoiceItems() {
  std::vector<std::string> items = {"Шрифт чтения: любой"};
  for (const reading::ReadingFont& font : reading::ReadingFonts()) items.emplace_back(font.name);
  return items;
}

const reading::ReadingFont* ReadingFontOfItem(int item) {
  const auto fonts = reading::ReadingFonts();
  if (item <= kAnyReadingFont || static_cast<std::size_t>(item) > fonts.size()) return nullptr;
  return &fonts[static_cast<std::size_t>(item - 1)];
}

std::string ShapeStatusText(const inscriber::Style& style, int item, std::u32string_view word) {
  if (const reading::ReadingFont* font = ReadingFontOfItem(item)) {
    const reading::Drift drift = DriftIn(style, *font, word);
    const std::string name(font->name);
    if (drift.KeepsShape()) return name + ": форма сохраняется";
    if (!drift.Known()) return name + ": " + UnknownText(drift);
    return name + ": расползается на " + CellsText(drift.cells);
  }
  const std::vector<reading::Drift> drifts =
      reading::StyleDrifts(style, reading::JudgedWord(style, word));
  const auto fonts = reading::ReadingFonts();
  std::string faults;
  std::size_t count = 0;
  for (std::size_t i = 0; i < drifts.size(); ++i) {
    if (drifts[i].KeepsShape()) continue;
    faults +=
        (count++ == 0 ? "" : ", ") + std::string(fonts[i].name) + " — " + DriftText(drifts[i]);
  }
  if (count == 0) return "Форма сохраняется во всех шрифтах чтения";
  return "Расползается " + InFonts(count) + " из " + std::to_string(drifts.size()) + ": " + faults;
}

std::string ShapeNoteText(const inscriber::Style& style, int item, std::u32string_view word) {
  const reading::Drift drift = WorstDrift(style, item, word);
  if (drift.KeepsShape()) return "сохраняет форму";
  if (!drift.Known()) return UnknownText(drift);
  return "расползается на " + CellsText(drift.cells);
}

void ReadingFontChoice::Choose(int item) {
  item_ = ReadingFontOfItem(item) ? item : kAnyReadingFont;
}

inscriber::RenderOptions ReadingFontChoice::RunOptions(std::span<const inscriber::Style> styles,
                                                       int styleIndex,
                                                       std::u32string_view word) const {
  if (styleIndex < 0 || static_cast<std::size_t>(styleIndex) >= styles.size()) return {};
  return OptionsFor(styles[static_cast<std::size_t>(styleIndex)], item_, word);
}

std::string ReadingFontChoice::Status(std::span<const inscriber::Style> styles,
                                      int styleIndex) const {
  if (styleIndex < 0 || static_cast<std::size_t>(styleIndex) >= styles.size()) return {};
  try {
    return ShapeStatusText(styles[static_cast<std::size_t>(styleIndex)], item_, judgedWord_);
  } catch (const inscriber::StyleFileUnusable&) {
    // A style whose glyphs cannot be read has no shape to tell; Run names its problem.
    return {};
  }
}

}  // namespace window_model
}  // namespace inscriber

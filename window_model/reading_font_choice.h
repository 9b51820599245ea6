// The reading-font choice of the windows and the page: its items, the ink and blank Run draws a
// cell style in once a font is chosen, and the status line that says whether the selected style
// keeps its shape, before the inscription is pasted.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/styles.h"
#include "reading_fonts/fitted_options.h"
#include "reading_fonts/reading_font_list.h"

namespace inscriber {
inline namespace window_model {

// The item that fits nothing: every style in its own ink and blank.
inline constexpr int kAnyReadingFont = 0;

// "Шрифт чтения: любой", then each reading font's name, in the order of ReadingFonts().
std::vector<std::string> ReadingFontChoiceItems();

// The font of an item; nullptr for "любой" and for an item that is none.
const inscriber::reading::ReadingFont* ReadingFontOfItem(int item);

// "Форма сохраняется во всех шрифтах чтения", "Расползается в 10 шрифтах из 11: Tahoma 11 px —
// 1,8 клетки, …", or with a font: "Roboto 13 px: форма сохраняется" / "…: расползается на 1,2
// клетки", the style drawn as Run would draw it for that item.
std::string ShapeStatusText(const inscriber::Style& style, int item, std::u32string_view word);

// "сохраняет форму" or "расползается на 1,8 клетки": one style's shape in the item's font, or in
// the worst reading font for "любой".
std::string ShapeNoteText(const inscriber::Style& style, int item, std::u32string_view word);

// What one window remembers of the choice: the item chosen and the word the status is judged on
// (the Russian alphabet until the first Run).
class ReadingFontChoice {
 public:
  void Choose(int item);
  int Chosen() const { return item_; }

  // The ink and blank Run draws the style of the index in for the word: fitted to the chosen font
  // for a style drawn in cells, the style's own otherwise (and for an index that is no style).
  inscriber::RenderOptions RunOptions(std::span<const inscriber::Style> styles, int styleIndex,
                                      std::u32string_view word) const;

  // After a Run: the status is judged on this word's first letters from now on.
  void JudgeWord(std::u32string_view word) {
    judgedWord_ = word.substr(0, inscriber::reading::kJudgedLetters);
  }

  // The status line for the style of the index; empty for an index that is no style.
  std::string Status(std::span<const inscriber::Style> styles, int styleIndex) const;

 private:
  int item_ = kAnyReadingFont;
  std::u32string judgedWord_;
};

}  // namespace window_model
}  // namespace inscriber

// The reading-font choice: which ink and blank Run draws in for each item, and what the status
// line and the gallery's notes say of the Standard style, which drifts, and of a fitted one.
#include "window_model/reading_font_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "catalog/styles.h"
#include "reading_fonts/reading_font_list.h"
#include "reading_fonts/style_shape.h"

namespace inscriber {
namespace {

using inscriber::BuiltInStyles;
using inscriber::FindStyle;
using inscriber::Style;

int ItemOf(std::string_view fontId) {
  const auto fonts = inscriber::reading::ReadingFonts();
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    if (fonts[i].id == fontId) return static_cast<int>(i) + 1;
  }
  return -1;
}

bool StartsWith(const std::string& text, std::string_view start) {
  return text.compare(0, start.size(), start) == 0;
}

TEST(ReadingFontChoiceTest, ItemsAreAnyThenEveryReadingFontByName) {
  const auto items = ReadingFontChoiceItems();
  const auto fonts = inscriber::reading::ReadingFonts();
  ASSERT_EQ(items.size(), fonts.size() + 1);
  EXPECT_EQ(items[0], "Шрифт чтения: любой");
  EXPECT_EQ(items[1], "Tahoma 11 px");
  EXPECT_EQ(ReadingFontOfItem(kAnyReadingFont), nullptr);
  EXPECT_EQ(ReadingFontOfItem(static_cast<int>(items.size())), nullptr);
  EXPECT_EQ(ReadingFontOfItem(ItemOf("roboto-13"))->id, "roboto-13");
}

// "Любой" and an item out of range draw every style in its own ink and blank; a font fits a cell
// style (the Standard one too) and leaves a style drawn in lines alone.
TEST(ReadingFontChoiceTest, RunFitsCellStylesToTheChosenFontOnly) {
  const auto styles = BuiltInStyles();
  ReadingFontChoice choice;
  const Style& standard = *FindStyle("standard");
  EXPECT_FALSE(choice.RunOptions(styles, 0, U"Пример").ink.has_value());

  choice.Choose(ItemOf("roboto-13"));
  EXPECT_EQ(choice.Chosen(), ItemOf("roboto-13"));
  const auto fitted = choice.RunOptions(styles, 0, U"Пример");
  ASSERT_TRUE(fitted.ink && fitted.blank);
  const auto drift = inscriber::reading::StyleDrift(standard, *ReadingFontOfItem(choice.Chosen()),
                                                    U"Пример", fitted);
  EXPECT_TRUE(drift.KeepsShape()) << drift.cells;
  EXPECT_FALSE(choice.RunOptions(styles, 1, U"Пример").ink.has_value());  // the Old style
  EXPECT_FALSE(choice.RunOptions(styles, -1, U"Пример").ink.has_value());

  choice.Choose(999);
  EXPECT_EQ(choice.Chosen(), kAnyReadingFont);
}

TEST(ReadingFontChoiceTest, TheStatusSaysTheStandardStyleDriftsUntilAFontIsChosen) {
  const auto styles = BuiltInStyles();
  ReadingFontChoice choice;
  const std::string any = choice.Status(styles, 0);
  EXPECT_TRUE(StartsWith(any, "Расползается в ")) << any;
  EXPECT_NE(any.find("Tahoma 11 px — "), std::string::npos) << any;
  EXPECT_NE(any.find(" клетки"), std::string::npos) << any;

  choice.Choose(ItemOf("roboto-13"));
  EXPECT_EQ(choice.Status(styles, 0), "Roboto 13 px: форма сохраняется");
  choice.JudgeWord(U"Да");
  EXPECT_EQ(choice.Status(styles, 0), "Roboto 13 px: форма сохраняется");
  EXPECT_EQ(choice.Status(styles, -1), "");
}

TEST(ReadingFontChoiceTest, NotesNameTheWorstFontForAnyAndTheChosenOneOtherwise) {
  const Style& standard = *FindStyle("standard");
  const std::string worst = ShapeNoteText(standard, kAnyReadingFont, U"Пример");
  EXPECT_TRUE(StartsWith(worst, "расползается на ")) << worst;
  EXPECT_EQ(ShapeNoteText(standard, ItemOf("roboto-13"), U"Пример"), "сохраняет форму");
}

}  // namespace
}  // namespace inscriber

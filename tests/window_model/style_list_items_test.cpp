// The style list's items: the classic styles keep their drawn pictures, every other style gets a
// card with its own sample on it, or with characters it draws when it draws nothing of the sample,
// and a style whose glyphs cannot be read is marked as missing.
#include "window_model/style_list_items.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "catalog/style_catalog.h"
#include "catalog/style_folder.h"

namespace inscriber {
namespace {

// Everything but the list's grey and the card's own colours.
int InkPixels(const PixelImage& picture) {
  const std::set<std::uint32_t> card = {0xEDEDED, 0xFFFFFF, 0xC0CAD5, 0xE9EEF3, 0xD5DDE6};
  return static_cast<int>(
      std::count_if(picture.pixels.begin(), picture.pixels.end(),
                    [&](std::uint32_t pixel) { return !card.contains(pixel); }));
}

TEST(StyleListItemsTest, EveryBuiltInStyleHasItsNameAndAPictureOfItsOwn) {
  const auto styles = inscriber::BuiltInStyles();
  const std::vector<StyleListItem> items = StyleListItems(styles);
  ASSERT_EQ(items.size(), styles.size());
  EXPECT_EQ(items[0].pictureFile, "style_standard.png");
  EXPECT_EQ(items[1].pictureFile, "style_old.png");

  std::set<std::vector<std::uint32_t>> pictures;
  for (std::size_t index = 0; index < items.size(); ++index) {
    SCOPED_TRACE(styles[index].name);
    EXPECT_EQ(items[index].name, styles[index].displayName);
    if (index < 2) continue;
    const PixelImage& picture = items[index].picture;
    ASSERT_EQ(picture.width, kStylePictureSize);
    ASSERT_EQ(picture.height, kStylePictureSize);
    EXPECT_GT(InkPixels(picture), 100) << "the sample is drawn large enough to be seen";
    // The ink stays on the card, below its title bar.
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (InkPixels({1, 1, {picture.at(x, y)}}) == 0) continue;
        EXPECT_TRUE(x > 7 && x < 120 && y > 18 && y < 120) << x << "," << y;
      }
    }
    EXPECT_TRUE(pictures.insert(picture.pixels).second) << "two styles look the same in the list";
  }
}

// The count of pixels of one colour.
int PixelsOf(const PixelImage& picture, std::uint32_t colour) {
  return static_cast<int>(std::count(picture.pixels.begin(), picture.pixels.end(), colour));
}

TEST(StyleListItemsTest, ACardShowsCharactersTheStyleDrawsEvenWithoutTheSample) {
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"the README's example: Д д а, neither А nor б",
       "inscriber style 1\nid: dots\nname: Точки\ndraw: cells\nink: ●\nheight: 3\n"
       "glyph Д д\n.##..\n#..#.\n####.\nglyph а\n.....\n.##..\n#.##.\n"},
      {"one digit, not in its name",
       "inscriber style 1\nid: digits\nname: Цифры\ndraw: cells\n"
       "height: 2\n\nglyph 1\n#.\n##\n"},
      {"a sign far from any alphabet",
       "inscriber style 1\nid: star\nname: Звезда\ndraw: outline\n"
       "height: 2\nglyph ★\n#.\n##\n"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const inscriber::StyleBuilding built = inscriber::BuildStyle(testCase.file);
    ASSERT_TRUE(built.style) << built.error->message;
    EXPECT_GT(InkPixels(StylePicture(*built.style)), 20);
  }
}

TEST(StyleListItemsTest, AStyleWhoseGlyphsCannotBeReadGetsTheMissingMark) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "style-list-items-missing";
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The header is good; the glyph's second row is wider than its first.
  std::ofstream(folder / "wide.style")
      << "inscriber style 1\nid: wide\nname: Широкий\ndraw: cells\nheight: 2\n"
         "glyph а\n#.\n##.\n";
  const inscriber::FolderStyles read =
      inscriber::LoadStyleFolder(folder, {}, inscriber::StyleReading::kHeaders);
  fs::remove_all(folder);
  ASSERT_EQ(read.styles.size(), 1u);
  const PixelImage picture = StylePicture(read.styles[0]);
  EXPECT_GT(PixelsOf(picture, 0xCC3333), 200) << "a red cross";
  EXPECT_EQ(InkPixels(picture), PixelsOf(picture, 0xCC3333)) << "and nothing else on the card";
}

// A style file of the user's whose grid drifts in some reading font is marked on its card; one that
// keeps it (ink and blank of one width) and the built-in ones, the drifting Standard style too, are
// not. Items made for later painting carry the plain names.
TEST(StyleListItemsTest, AUsersStyleThatLosesItsShapeIsMarked) {
  auto own = [](const char* ink, const char* blank) {
    const inscriber::StyleBuilding built = inscriber::BuildStyle(
        std::string("inscriber style 1\nid: mine\nname: Моя\ndraw: cells\nink: ") + ink +
        "\nblank: " + blank + "\nheight: 2\n\nglyph А а\n#..\n.#.\n");
    EXPECT_TRUE(built.style) << built.error->message;
    return *built.style;
  };
  const inscriber::Style styles[] = {inscriber::Styles()[0], inscriber::Styles()[1],
                                     own("lll", "`"), own("#", "#")};
  const std::vector<StyleListItem> now = StyleListItems(styles);
  const std::vector<StyleListItem> later = StyleListItems(styles, PictureMaking::kLater);
  const char* const listed[] = {"Стандартный", "Старинный", "Моя ≈", "Моя"};
  for (std::size_t index = 0; index < std::size(styles); ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(now[index].name, listed[index]);
    EXPECT_EQ(later[index].name, styles[index].displayName);
    if (index >= 2) {
      EXPECT_EQ(MakeStyleCard(styles[index]).name, listed[index]);
    }
  }
}

// Items made for later painting read no style file's glyphs: a file removed after they are made is
// found missing only when its card is made.
TEST(StyleListItemsTest, ItemsForLaterPaintingReadNoGlyphs) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "style-list-items-later";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "mine.style")
      << "inscriber style 1\nid: mine\nname: Моя\ndraw: cells\nink: lll\nblank: `\nheight: 2\n"
         "glyph а\n#.\n##\n";
  const inscriber::FolderStyles read =
      inscriber::LoadStyleFolder(folder, {}, inscriber::StyleReading::kHeaders);
  ASSERT_EQ(read.styles.size(), 1u);
  const std::vector<StyleListItem> items = StyleListItems(read.styles, PictureMaking::kLater);
  fs::remove_all(folder);
  EXPECT_EQ(items[0].name, "Моя");
  EXPECT_TRUE(items[0].picture.pixels.empty());
  const StyleCard card = MakeStyleCard(read.styles[0]);
  ASSERT_TRUE(card.problem);
  EXPECT_NE(card.problem->find("mine.style"), std::string::npos) << *card.problem;
  EXPECT_GT(PixelsOf(card.picture, 0xCC3333), 200) << "a red cross";
}

}  // namespace
}  // namespace inscriber

// The window's table that every front end is built from: its controls, each known by its role,
// their pictures among the windows' assets, the Tab order of the windows and of the page, and the
// part of the preview its frame strips leave visible.
#include "window_model/main_window_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "window_model/about_window_layout.h"
#include "window_model/window_tab_order.h"
#include "window_model/window_texts.h"

namespace inscriber {
namespace {

TEST(MainWindowLayoutTest, ThePreviewShowsInsideItsFrameStrips) {
  EXPECT_EQ(PreviewVisibleArea(), (PixelRect{226, 209, 444, 259}));
  const PixelRect visible = PreviewVisibleArea();
  const PixelRect preview = PlaceOf(ControlRole::kPreview);
  EXPECT_FALSE(visible.empty());
  EXPECT_GE(visible.left, preview.left);
  EXPECT_GE(visible.top, preview.top);
  EXPECT_LE(visible.left + visible.width, preview.left + preview.width);
  EXPECT_LE(visible.top + visible.height, preview.top + preview.height);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The role is a control's only key: each role has one key of its own and one row, in the main
// window's table, the About window's or the page's own Tab stops; every hover text and Tab stop
// names a role that has a control; and the page has an element with the role's key as its id
// unless it draws that control another way.
TEST(MainWindowLayoutTest, EveryRoleHasOneKeyOneControlAndItsElementOnThePage) {
  const std::string page =
      ReadFile(std::filesystem::path(GOLDEN_DIR) / ".." / ".." / "web" / "page" / "inscriber.html");
  ASSERT_FALSE(page.empty());
  const ControlPlace aboutRows[] = {kAboutBackground, kAboutPicture, kAboutTextBox};
  const std::vector<ControlRole> pageStops = TabOrder(FrontEnd::kPage);
  std::set<std::string> keys;
  std::set<std::string> formNames;
  for (const ControlRole role : kEveryControlRole) {
    const std::string key = ControlKey(role);
    SCOPED_TRACE(key);
    EXPECT_FALSE(key.empty());
    EXPECT_TRUE(keys.insert(key).second) << "a second role has the key " << key;
    const ControlPlace* row = MainWindowControl(role);
    const int aboutCount = static_cast<int>(
        std::count_if(std::begin(aboutRows), std::end(aboutRows),
                      [role](const ControlPlace& about) { return about.role == role; }));
    const int mainCount = static_cast<int>(
        std::count_if(MainWindowLayout().begin(), MainWindowLayout().end(),
                      [role](const ControlPlace& control) { return control.role == role; }));
    const bool pageOnly = row == nullptr && aboutCount == 0;
    EXPECT_EQ(mainCount + aboutCount + (pageOnly ? 1 : 0), 1) << "one row for each role";
    if (pageOnly) {
      EXPECT_NE(std::find(pageStops.begin(), pageStops.end(), role), pageStops.end())
          << "a control of the page alone is one of its Tab stops";
    }
    if (row != nullptr) {
      EXPECT_FALSE(row->geometry.empty());
      EXPECT_TRUE(formNames.insert(row->formName).second) << row->formName;
    }
    const bool hasElement = page.find(" id=\"" + key + "\"") != std::string::npos;
    EXPECT_EQ(hasElement, PageHasElementFor(role));
  }
  EXPECT_EQ(keys.size(), std::size(kEveryControlRole));
  for (const HoverText& hover : HoverTexts()) {
    EXPECT_NE(MainWindowControl(hover.role), nullptr) << ControlKey(hover.role);
  }
  for (const ControlRole stop : pageStops) {
    EXPECT_TRUE(MainWindowControl(stop) != nullptr || stop == ControlRole::kSavePageLink)
        << ControlKey(stop);
  }
}

// Each kind of control has the pictures it shows and no others, and every picture, the About
// window's too, is a file of the windows' assets.
TEST(MainWindowLayoutTest, EveryPictureIsAnAssetOfItsKindOfControl) {
  const std::filesystem::path assets =
      std::filesystem::path(GOLDEN_DIR) / ".." / ".." / "window_model" / "assets";
  auto isAsset = [&assets](const char* file) {
    return file != nullptr && std::filesystem::is_regular_file(assets / file);
  };
  for (const ControlPlace& control : MainWindowLayout()) {
    SCOPED_TRACE(ControlKey(control.role));
    const ButtonPictures& faces = control.buttonPictures;
    const bool isPicture = control.kind == ControlKind::kPicture;
    const bool isButton = control.kind == ControlKind::kPictureButton;
    EXPECT_EQ(isAsset(control.picture), isPicture) << (isPicture ? control.picture : "");
    for (const char* face : {faces.passive, faces.active, faces.pushed}) {
      EXPECT_EQ(isAsset(face), isButton) << (isButton ? face : "");
    }
    // A button shows the hand; the preview and the frame strips, which never click, never do.
    if (isButton || control.kind == ControlKind::kPreview ||
        control.kind == ControlKind::kFrameStrip) {
      EXPECT_EQ(control.pointer, isButton ? Pointer::kHand : Pointer::kOwn);
    }
  }
  for (const char* picture : {kAboutBackground.picture, kAboutPicture.picture}) {
    EXPECT_TRUE(isAsset(picture)) << picture;
  }
}

// The windows stop at every control that takes the keyboard and at nothing else; the page stops
// there in the same order, with its own stops between. Both start with the word.
TEST(MainWindowLayoutTest, TheTabOrderNamesEachFocusableControlOnceFromTheWord) {
  std::vector<ControlRole> focusable;
  for (const ControlPlace& control : MainWindowLayout()) {
    if (control.kind == ControlKind::kText || control.kind == ControlKind::kPreview) {
      focusable.push_back(control.role);
    }
  }
  const struct {
    FrontEnd frontEnd;
    const char* name;
  } cases[] = {{FrontEnd::kWindow, "the windows"}, {FrontEnd::kPage, "the page"}};
  const std::vector<ControlRole> windowOrder = TabOrder(FrontEnd::kWindow);
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const std::vector<ControlRole> order = TabOrder(testCase.frontEnd);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), ControlRole::kWordBox);
    std::set<ControlRole> stops;
    for (const ControlRole role : order) {
      EXPECT_TRUE(stops.insert(role).second) << ControlKey(role) << " is visited twice";
      const bool pagesOwn =
          testCase.frontEnd == FrontEnd::kPage && role == ControlRole::kSavePageLink;
      EXPECT_TRUE(pagesOwn || MainWindowControl(role) != nullptr)
          << ControlKey(role) << " is no control";
    }
    for (const ControlRole role : focusable) EXPECT_EQ(stops.count(role), 1u) << ControlKey(role);
    // The windows' stops keep their order among the page's.
    std::vector<ControlRole> windowStopsInOrder;
    for (const ControlRole role : order) {
      if (std::find(focusable.begin(), focusable.end(), role) != focusable.end()) {
        windowStopsInOrder.push_back(role);
      }
    }
    EXPECT_EQ(windowStopsInOrder, windowOrder);
  }
  EXPECT_EQ(windowOrder.size(), focusable.size());
}

}  // namespace
}  // namespace inscriber

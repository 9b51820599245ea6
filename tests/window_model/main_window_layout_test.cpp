// The window's table that every front end is built from: its controls, each named once, their
// pictures among the windows' assets, the Tab order of the windows and of the page, and the part of
// the preview its frame strips leave visible.
#include "window_model/main_window_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "window_model/about_window_layout.h"
#include "window_model/window_tab_order.h"

namespace inscriber {
namespace {

TEST(MainWindowLayoutTest, ThePreviewShowsInsideItsFrameStrips) {
  EXPECT_EQ(PreviewVisibleArea(), (PixelRect{226, 209, 444, 259}));
  const PixelRect visible = PreviewVisibleArea();
  const PixelRect preview = PlaceOf("CppWebBrowser1");
  EXPECT_FALSE(visible.empty());
  EXPECT_GE(visible.left, preview.left);
  EXPECT_GE(visible.top, preview.top);
  EXPECT_LE(visible.left + visible.width, preview.left + preview.width);
  EXPECT_LE(visible.top + visible.height, preview.top + preview.height);
}

TEST(MainWindowLayoutTest, EveryControlIsNamedOnceAndFoundByItsName) {
  std::set<std::string> names;
  for (const ControlPlace& control : MainWindowLayout()) {
    EXPECT_TRUE(names.insert(control.name).second) << control.name << " is named twice";
    EXPECT_EQ(ControlNamed(control.name), &control) << control.name;
    EXPECT_FALSE(control.geometry.empty()) << control.name;
  }
  EXPECT_EQ(ControlNamed("NoSuchControl"), nullptr);
  EXPECT_TRUE(PlaceOf("NoSuchControl").empty());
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
    SCOPED_TRACE(control.name);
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
  std::vector<std::string> focusable;
  for (const ControlPlace& control : MainWindowLayout()) {
    if (control.kind == ControlKind::kText || control.kind == ControlKind::kPreview) {
      focusable.emplace_back(control.name);
    }
  }
  const struct {
    FrontEnd frontEnd;
    const char* name;
  } cases[] = {{FrontEnd::kWindow, "the windows"}, {FrontEnd::kPage, "the page"}};
  const std::vector<const char*> windowOrder = TabOrder(FrontEnd::kWindow);
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const std::vector<const char*> order = TabOrder(testCase.frontEnd);
    ASSERT_FALSE(order.empty());
    EXPECT_STREQ(order.front(), "Edit1");
    std::set<std::string> stops;
    for (const char* name : order) {
      EXPECT_TRUE(stops.insert(name).second) << name << " is visited twice";
      const bool pagesOwn = testCase.frontEnd == FrontEnd::kPage && std::string(name) == "SavePage";
      EXPECT_TRUE(pagesOwn || ControlNamed(name) != nullptr) << name << " is no control";
    }
    for (const std::string& name : focusable) EXPECT_EQ(stops.count(name), 1u) << name;
    // The windows' stops keep their order among the page's.
    std::vector<std::string> windowStopsInOrder;
    for (const char* name : order) {
      if (std::find(focusable.begin(), focusable.end(), name) != focusable.end()) {
        windowStopsInOrder.emplace_back(name);
      }
    }
    EXPECT_EQ(windowStopsInOrder, std::vector<std::string>(windowOrder.begin(), windowOrder.end()));
  }
  EXPECT_EQ(windowOrder.size(), focusable.size());
}

}  // namespace
}  // namespace inscriber

// The centring rule of both windows: half the free space, halves dropped toward zero, negative
// ones too.
#include "window_model/window_centring.h"

#include <gtest/gtest.h>

#include "window_model/about_window_layout.h"

namespace inscriber {
namespace {

TEST(WindowCentringTest, HalvesOfTheFreeSpaceAreDroppedTowardZero) {
  const struct {
    PixelSize screen;
    PixelSize window;
    PixelPoint origin;
  } cases[] = {
      {{1366, 768}, kMainWindowSize, {334, 138}},  {{1024, 768}, kMainWindowSize, {163, 138}},
      {{640, 480}, kMainWindowSize, {-28, -6}},    {{1366, 768}, kAboutWindowSize, {441, 228}},
      {{1024, 768}, kAboutWindowSize, {270, 228}}, {{640, 480}, kAboutWindowSize, {78, 84}},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.screen.width);
    SCOPED_TRACE(testCase.window.width);
    const PixelPoint origin = CentredOrigin(testCase.screen, testCase.window);
    EXPECT_EQ(origin.x, testCase.origin.x);
    EXPECT_EQ(origin.y, testCase.origin.y);
  }
}

}  // namespace
}  // namespace inscriber

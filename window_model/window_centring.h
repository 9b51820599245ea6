// The centring rule of both windows: half of the free space on each side, halves dropped toward
// zero, so a window larger than the screen sits at a small negative position.
#pragma once

#include "window_model/main_window_layout.h"

namespace inscriber {
inline namespace window_model {

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

PixelPoint CentredOrigin(PixelSize screen, PixelSize window);

}  // namespace window_model
}  // namespace inscriber

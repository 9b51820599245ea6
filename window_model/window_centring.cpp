// The centring rule.
#include "window_model/window_centring.h"

namespace inscriber {
inline namespace window_model {

PixelPoint CentredOrigin(PixelSize screen, PixelSize window) {
  // Integer division truncates toward zero: (640 - 697) / 2 is -28, not -29.
  return {(screen.width - window.width) / 2, (screen.height - window.height) / 2};
}

}  // namespace window_model
}  // namespace inscriber

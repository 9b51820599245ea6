// The parts of a drawing every style shares unless it does better: its clipboard rows given whole.
#include "engine/style_drawing.h"

namespace inscriber {
inline namespace engine {

void StyleDrawing::StreamClipboardRows(std::u32string_view cleanedWord,
                                       const RenderOptions& options,
                                       const RowPartSink& sink) const {
  RenderOptions clipboardOnly = options;
  clipboardOnly.clipboardRowsOnly = true;
  RenderRows(cleanedWord, clipboardOnly, [&sink](std::string_view, std::string_view clipboardRow) {
    sink(clipboardRow, true);
  });
}

}  // namespace engine
}  // namespace inscriber

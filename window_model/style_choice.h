// How the style list answers a press of the mouse in either window: on an item it chooses that
// item's style; beside the items it keeps the style chosen, so that Run always has one to draw in.
#pragma once

namespace inscriber {
inline namespace window_model {

// The item under a press beside the items.
inline constexpr int kNoItem = -1;

constexpr int StyleAfterPress(int chosenStyle, int pressedItem) {
  return pressedItem == kNoItem ? chosenStyle : pressedItem;
}

}  // namespace window_model
}  // namespace inscriber

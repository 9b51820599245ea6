// The styles a window or inscribe offers: every built-in style, then the user's own style files,
// with a problem for every file of the user's that cannot be used.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "catalog/style_folder.h"
#include "catalog/styles.h"

namespace inscriber {
inline namespace app {

struct AvailableStyles {
  std::vector<Style> styles;
  std::vector<StyleFileProblem> problems;
};

// The built-in styles followed by those of the user's style folder, when the system names one;
// with kHeaders the user's glyphs are read on each style's first use.
AvailableStyles LoadAvailableStyles(StyleReading reading = StyleReading::kWhole);
// The same from a user folder looked up beforehand, as a thread that must not read the environment
// while another may change it does.
AvailableStyles LoadAvailableStylesFrom(const std::optional<std::filesystem::path>& folder,
                                        StyleReading reading);

// The user's style of that id, read whole, reading no more of the folder than it takes to find it:
// the style files first, then the fonts of the folder.
FoundStyle FindUserStyle(std::string_view id);

}  // namespace app
}  // namespace inscriber

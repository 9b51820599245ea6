// The styles a window or inscribe offers: every built-in style, then the user's own style files,
// with a problem for every file of the user's that cannot be used.
#pragma once

#include <vector>

#include "style_folder.h"
#include "styles.h"

namespace inscription {

struct AvailableStyles {
  std::vector<Style> styles;
  std::vector<StyleFileProblem> problems;
};

// The built-in styles followed by those of the user's style folder, when the system names one.
AvailableStyles LoadAvailableStyles();

}  // namespace inscription

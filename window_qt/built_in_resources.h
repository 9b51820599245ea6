// The pictures and fonts built into the window library; a static library has to load them itself.
#pragma once

namespace inscriber {

// Makes the ":/pictures" and ":/fonts" resources available; call once before building a window.
void LoadBuiltInResources();

}  // namespace inscriber

// The pictures and fonts built into the window library; a static library has to load them itself.
#pragma once

#include <QString>

namespace inscriber {
inline namespace qt {

// Makes the ":/pictures" and ":/fonts" resources available; call once before building a window.
void LoadBuiltInResources();

// The resource of a picture of window_model/assets, named by its file.
QString PictureResource(const char* file);

}  // namespace qt
}  // namespace inscriber

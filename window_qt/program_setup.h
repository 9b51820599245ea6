// What the program sets up before anything else: writes past a file-size limit fail like any other
// write (font caches are written as early as the application object's creation); then, once the
// application object exists, its name and icon and the built-in fonts. The test programs set up
// the same way, so they drive the window as a user starts it.
#pragma once

namespace inscriber {
inline namespace qt {

// Before the application object.
void SetUpProcess();

// Once the application object exists.
void SetUpProgram();

}  // namespace qt
}  // namespace inscriber

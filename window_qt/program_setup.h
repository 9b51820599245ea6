// What the program sets up once its application object exists, before any window: its name and
// icon, the built-in fonts, and writes past a file-size limit failing like any other write. The
// test programs set up the same way, so they drive the window as a user starts it.
#pragma once

namespace inscriber {

void SetUpProgram();

}  // namespace inscriber

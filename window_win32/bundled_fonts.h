// The fonts built into the program: Tahoma (regular and bold) for the page and MS Sans Serif for
// the windows, made available to this process alone.
#pragma once

namespace inscriber {
inline namespace win32 {

// Call once before any window is built.
void RegisterBundledFonts();

}  // namespace win32
}  // namespace inscriber

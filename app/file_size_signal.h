// A write past the file-size limit must fail like any other write, so that the save reports it
// and cleans up, instead of the program being killed by the signal that limit sends.
#pragma once

namespace inscriber {
inline namespace app {

// Ignores the file-size-limit signal where the system has one; call once at start-up.
void IgnoreFileSizeSignal();

}  // namespace app
}  // namespace inscriber

// Where a user keeps style files of their own: $XDG_DATA_HOME/inscriber/styles on Linux, the
// "styles" folder beside the program on Windows.
#pragma once

#include <filesystem>
#include <optional>

namespace inscriber {
inline namespace app {

// The folder, or nothing when the system gives no place for it.
std::optional<std::filesystem::path> UserStyleFolder();

}  // namespace app
}  // namespace inscriber

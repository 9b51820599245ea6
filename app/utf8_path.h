// File paths and UTF-8 text: the program's strings are UTF-8 on every system, and a path is made
// from them and shown in them without the system's narrow code page ever taking part.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace inscriber {
inline namespace app {

std::filesystem::path PathFromUtf8(std::string_view text);

// The path in the system's own form (backslashes on Windows), as UTF-8.
std::string PathToUtf8(const std::filesystem::path& path);

}  // namespace app
}  // namespace inscriber

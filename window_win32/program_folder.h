// The folder that holds the running program, where main.html is written when the user may.
#pragma once

#include <filesystem>

namespace inscriber {
inline namespace win32 {

// The program's own full path up to, not including, its last backslash.
std::filesystem::path ProgramFolder();

}  // namespace win32
}  // namespace inscriber

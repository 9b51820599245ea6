// Where the window keeps main.html: beside the program, as a program copied anywhere expects. On
// Linux a program started from where it was installed keeps it in the user's own data folder
// instead (installed_page_folder.h); on Windows a program whose folder the user may not write
// keeps it in the user's local application data.
#pragma once

#include <filesystem>

namespace inscriber {
inline namespace desktop {

// The page folder of this program started from the given folder, created when it is missing. A
// folder that cannot be created is left to the save, whose message names the page's path.
std::filesystem::path PreparePageFolder(const std::filesystem::path& programFolder);

}  // namespace desktop
}  // namespace inscriber

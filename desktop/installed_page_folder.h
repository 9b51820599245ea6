// Where an installed program keeps main.html on Linux: an ordinary user may not write the install
// folder, so a program started from where it was installed keeps its page in the user's own data
// folder, $XDG_DATA_HOME/inscriber (by default ~/.local/share/inscriber).
#pragma once

#include <filesystem>
#include <functional>

namespace inscriber {
inline namespace desktop {

struct InstallPlace {
  std::filesystem::path binDir;           // the configured folder for programs, absolute
  std::filesystem::path relativeBinDir;   // the folder for programs under any prefix ("bin")
  std::filesystem::path relativeDataDir;  // the folder for data under any prefix ("share")
  std::filesystem::path desktopEntry;     // the menu entry's name ("inscriber.desktop")
};

// The install place this program was built for.
InstallPlace BuiltInstallPlace();

// Whether the program runs from where it was installed: its folder is the configured folder for
// programs, or the folder for programs of a prefix whose data folder holds the program's menu entry
// (a package made from a build configured for another prefix). Paths are compared as the system
// resolves them.
bool RunsInstalled(const std::filesystem::path& programFolder, const InstallPlace& place);

// The user's data folder: $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share;
// empty when neither is known. The lookup gives nullptr for a variable that is not set.
std::filesystem::path UserDataHome(const std::function<const char*(const char*)>& environment);

// The page folder: <user data folder>/inscriber for an installed program whose user has a data
// folder, else the program's own folder.
std::filesystem::path PageFolderFor(const std::filesystem::path& programFolder,
                                    const InstallPlace& place,
                                    const std::filesystem::path& userDataHome);

}  // namespace desktop
}  // namespace inscriber

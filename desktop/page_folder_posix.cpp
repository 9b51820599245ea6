// Choosing and creating the page folder on Linux, by where the program was started from.
#include <cstdlib>
#include <system_error>
#include <vector>

#include "desktop/installed_page_folder.h"
#include "desktop/page_folder.h"
#include "window_model/build_settings.h"

namespace inscriber {
// Picks the folder for the page and tries to create it. PreparePageFolder passes the built install
// place and the user's data folder to PageFolderFor, which keeps the program's own folder unless
// RunsInstalled finds an installed program and a data folder is known.
inline namespace desktop {
namespace {

namespace fs = std::filesystem;

fs::path Resolved(const fs::path& path) {
  std::error_code ignored;
  // weakly_canonical accepts a path whose last parts do not exist, and returns an empty path on an
  // error; the fallback then tidies the path by its text alone, without following links.
  const fs::path resolved = fs::weakly_canonical(path, ignored);
  return resolved.empty() ? path.lexically_normal() : resolved;
}

// The prefix whose folder for programs is the given folder; empty when the folder does not end
// with the relative folder for programs.
fs::path PrefixOf(const fs::path& programFolder, const fs::path& relativeBinDir) {
  fs::path prefix = programFolder;
  std::vector<fs::path> tail(relativeBinDir.begin(), relativeBinDir.end());
  // Compares from the last component backwards, stripping one for each match: with "bin", /usr/bin
  // gives /usr, while /usr/sbin gives an empty path.
  for (auto part = tail.rbegin(); part != tail.rend(); ++part) {
    if (prefix.filename() != *part) return {};
    prefix = prefix.parent_path();
  }
  return prefix;
}

}  // namespace

InstallPlace BuiltInstallPlace() {
  return {build_settings::kInstallBinDir, build_settings::kRelativeBinDir,
          build_settings::kRelativeDataDir, std::string(build_settings::kProgramName) + ".desktop"};
}

bool RunsInstalled(const fs::path& programFolder, const InstallPlace& place) {
  const fs::path folder = Resolved(programFolder);
  if (folder == Resolved(place.binDir)) return true;
  const fs::path prefix = PrefixOf(folder, place.relativeBinDir);
  std::error_code ignored;
  // For the prefix /usr and the data folder "share", the entry is sought in
  // /usr/share/applications. An error during the lookup counts as not installed.
  return !prefix.empty() &&
         fs::is_regular_file(prefix / place.relativeDataDir / "applications" / place.desktopEntry,
                             ignored);
}

fs::path UserDataHome(const std::function<const char*(const char*)>& environment) {
  const char* dataHome = environment("XDG_DATA_HOME");
  // The null test must come first, as a path cannot be built from a null pointer. A variable set
  // to an empty string is not absolute and so falls through as well.
  if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return dataHome;
  const char* home = environment("HOME");
  if (home != nullptr && fs::path(home).is_absolute()) return fs::path(home) / ".local" / "share";
  return {};
}

fs::path PageFolderFor(const fs::path& programFolder, const InstallPlace& place,
                       const fs::path& userDataHome) {
  if (userDataHome.empty() || !RunsInstalled(programFolder, place)) return programFolder;
  return userDataHome / build_settings::kProgramName;
}

fs::path PreparePageFolder(const fs::path& programFolder) {
  const fs::path folder =
      PageFolderFor(programFolder, BuiltInstallPlace(),
                    UserDataHome([](const char* name) { return std::getenv(name); }));
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder;
}

}  // namespace desktop
}  // namespace inscriber

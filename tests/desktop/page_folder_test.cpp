// Where the page is kept: beside a program run from anywhere, in the user's data folder for a
// program run from where it was installed (the configured folder, or a prefix holding its menu
// entry), and the user's data folder from the environment.
#include "desktop/page_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>

#include "desktop/installed_page_folder.h"

namespace inscriber {
namespace {

namespace fs = std::filesystem;

// Checks two path decisions without touching the user's own folders or environment. The fixture
// builds a small tree of program folders under the temporary directory, and Place() describes an
// installation inside that tree. A table of program folders then goes through PageFolderFor and
// the returned paths are compared. UserDataHome needs no fixture, since it takes its variables
// from a lookup function that the test supplies. The process id in the folder name keeps test
// processes running at the same time out of each other's tree.
class PageFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("inscriber-page-folder-" + std::to_string(getpid()));
    // A run that stopped before TearDown may have left a tree under a reused process id. Removing
    // a path that does not exist is no error, so the first run passes here too.
    fs::remove_all(root_);
    // package and copied both have a bin folder, but only package gets a menu entry, so the entry
    // alone tells an installed prefix from a copy.
    for (const char* folder :
         {"configured/bin", "package/bin", "package/share/applications", "copied/bin"}) {
      fs::create_directories(root_ / folder);
    }
    std::ofstream(root_ / "package/share/applications/inscriber.desktop") << "[Desktop Entry]\n";
    // link/bin and configured/bin are one folder under two spellings, so comparing the paths as
    // text would fail the link case.
    fs::create_directory_symlink(root_ / "configured", root_ / "link");
  }
  void TearDown() override { fs::remove_all(root_); }

  // The configured prefix holds no menu entry in this tree, so its cases can pass only by matching
  // the configured folder itself.
  InstallPlace Place() const {
    return {root_ / "configured/bin", "bin", "share", "inscriber.desktop"};
  }

  fs::path root_;
};

TEST_F(PageFolderTest, InstalledProgramsKeepThePageInTheUsersDataFolder) {
  const fs::path dataHome = "/home/someone/.local/share";
  const struct {
    const char* name;
    fs::path programFolder;
    fs::path userDataHome;
    fs::path expected;
  } cases[] = {
      {"the configured folder", root_ / "configured/bin", dataHome, dataHome / "inscriber"},
      {"the configured folder reached through a link", root_ / "link/bin", dataHome,
       dataHome / "inscriber"},
      {"the configured folder, spelled with a dot", root_ / "configured/./bin", dataHome,
       dataHome / "inscriber"},
      {"a prefix holding the menu entry", root_ / "package/bin", dataHome, dataHome / "inscriber"},
      {"a copied folder named bin", root_ / "copied/bin", dataHome, root_ / "copied/bin"},
      {"a prefix's data folder itself", root_ / "package/share", dataHome, root_ / "package/share"},
      {"installed, no data folder known", root_ / "configured/bin", "", root_ / "configured/bin"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    EXPECT_EQ(PageFolderFor(testCase.programFolder, Place(), testCase.userDataHome),
              testCase.expected);
  }
}

TEST(UserDataHomeTest, XdgDataHomeWhenAbsoluteElseHomesLocalShare) {
  const struct {
    const char* name;
    std::map<std::string, std::string> environment;
    fs::path expected;
  } cases[] = {
      {"XDG_DATA_HOME", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/a"}}, "/data"},
      {"a relative XDG_DATA_HOME is ignored",
       {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/a"}},
       "/home/a/.local/share"},
      {"an empty XDG_DATA_HOME is ignored",
       {{"XDG_DATA_HOME", ""}, {"HOME", "/home/a"}},
       "/home/a/.local/share"},
      {"HOME only", {{"HOME", "/home/a"}}, "/home/a/.local/share"},
      {"neither", {}, ""},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // An unset variable gives null and an empty one gives "", so the two stay separate cases. The
    // pointer is into the case's own map, which outlives the call.
    const auto lookup = [&testCase](const char* name) -> const char* {
      const auto found = testCase.environment.find(name);
      return found == testCase.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(UserDataHome(lookup), testCase.expected);
  }
}

}  // namespace
}  // namespace inscriber

// Where the Windows window keeps its page: beside the program when the user may write it there,
// else in %LOCALAPPDATA%\inscriber, made on the way; finding out leaves nothing beside the program.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <optional>
#include <string>

#include "desktop/page_folder.h"

namespace inscriber {
namespace {

namespace fs = std::filesystem;

class PageFolderWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("inscriber-page-folder-" + std::to_string(GetCurrentProcessId()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "program");
    fs::create_directories(root_ / "local");
    std::ofstream(root_ / "a file") << "not a folder";
    saved_ = LocalAppData();
    SetLocalAppData((root_ / "local").wstring());
  }
  void TearDown() override {
    SetLocalAppData(saved_);
    fs::remove_all(root_);
  }

  static std::optional<std::wstring> LocalAppData() {
    wchar_t value[32768];
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", value, 32768);
    if (length == 0) return std::nullopt;
    return std::wstring(value, length);
  }
  static void SetLocalAppData(const std::optional<std::wstring>& value) {
    SetEnvironmentVariableW(L"LOCALAPPDATA", value ? value->c_str() : nullptr);
  }
  std::size_t EntriesIn(const fs::path& folder) const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
  }

  fs::path root_;
  std::optional<std::wstring> saved_;
};

TEST_F(PageFolderWindowsTest, AFolderTheUserMayWriteKeepsThePageBesideTheProgram) {
  EXPECT_EQ(PreparePageFolder(root_ / "program"), root_ / "program");
  EXPECT_EQ(EntriesIn(root_ / "program"), 0u) << "the check left a file beside the program";
  EXPECT_FALSE(fs::exists(root_ / "local" / "inscriber"));

  std::ofstream(root_ / "program" / "main.html") << "an earlier page";
  EXPECT_EQ(PreparePageFolder(root_ / "program"), root_ / "program");
}

TEST_F(PageFolderWindowsTest, AFolderThatTakesNoFileSendsThePageToTheUsersLocalData) {
  // A folder below a file takes no new file, as a read-only folder does.
  const fs::path unwritable = root_ / "a file" / "program";
  EXPECT_EQ(PreparePageFolder(unwritable), root_ / "local" / "inscriber");
  EXPECT_TRUE(fs::is_directory(root_ / "local" / "inscriber"));

  SetLocalAppData(std::nullopt);
  EXPECT_EQ(PreparePageFolder(unwritable), unwritable)
      << "without a local data folder the page stays beside the program, where its save fails";
}

}  // namespace
}  // namespace inscriber

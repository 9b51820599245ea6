// Saving main.html: a whole new page or, on failure, the old page untouched and no leftovers.
#include "app/page_file.h"

#include <gtest/gtest.h>

#include "tests/support/file_bytes.h"

namespace inscriber {
namespace {

namespace fs = std::filesystem;

// Saves pages into a temporary folder named after the running test and checks the bytes, the error
// messages and what else lies in the folder. SetUp makes the folder anew and TearDown removes it,
// so counting its entries shows whether a save left anything beside main.html. SaveErrorMessage
// turns the expected exception into text a test can compare.
class PageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() /
        ("inscriber-page-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that stopped before TearDown may have left under the same name.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Read(const fs::path& path) { return testing::ReadFileBytes(path); }
  std::size_t EntriesInFolder() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }
  std::string SaveErrorMessage(const fs::path& folder) {
    try {
      SavePreviewPage(folder, "page");
    } catch (const SaveError& error) {
      return error.what();
    }
    // Matches no expected message, so a save that wrongly succeeds fails the test.
    return "no error";
  }

  fs::path folder_;
};

TEST_F(PageFileTest, WritesAndReplacesThePageWhole) {
  SavePreviewPage(folder_, std::string("first page, longer than the second"));
  // Shorter than the first page, so a leftover tail would show; the length 4 keeps the zero bytes,
  // which would otherwise end the text.
  SavePreviewPage(folder_, std::string_view("\xFF\xFE\0\0", 4));
  EXPECT_EQ(Read(folder_ / "main.html"), std::string("\xFF\xFE\0\0", 4));
  EXPECT_EQ(EntriesInFolder(), 1u) << "no temporary file is left";
}

TEST_F(PageFileTest, FolderInPlaceOfThePageCannotBeCreated) {
  fs::create_directory(folder_ / "main.html");
  EXPECT_EQ(SaveErrorMessage(folder_), "Cannot create file " + (folder_ / "main.html").string());
  EXPECT_TRUE(fs::is_directory(folder_ / "main.html"));
  // The one entry is the directory itself.
  EXPECT_EQ(EntriesInFolder(), 1u);
}

TEST_F(PageFileTest, MissingFolderCannotBeCreated) {
  EXPECT_EQ(SaveErrorMessage(folder_ / "missing"),
            "Cannot create file " + (folder_ / "missing" / "main.html").string());
}

TEST_F(PageFileTest, PagePathIsAbsolute) {
  const fs::path path = PreviewPagePath("some/folder/");
  EXPECT_TRUE(path.is_absolute());
  EXPECT_EQ(path.filename(), "main.html");
  // The closing slash of the argument must add no extra part to the path.
  EXPECT_EQ(path.parent_path(), fs::current_path() / "some" / "folder");
}

}  // namespace
}  // namespace inscriber

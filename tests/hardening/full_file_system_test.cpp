// inscribe --save on a small file system that runs out of space or of file slots: the right
// message, the previous page whole, no temporary file, and the same save succeeds once room is
// made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/page_file.h"
#include "tests/hardening/small_file_system.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"
#include "tests/support/skip_policy.h"

namespace inscriber {
namespace {

namespace fs = std::filesystem;
using testing::ProcessResult;
using testing::RunProcess;
using testing::SmallFileSystem;

constexpr std::size_t kFileSystemBytes = 512 * 1024;
constexpr const char* kFillerPrefix = "filler-";

std::string Read(const fs::path& path) {
  return testing::ReadFileBytes(path);
}

// Takes all but one page of the free space.
void FillSpace(const SmallFileSystem& fileSystem) {
  const std::size_t keep = 4096;
  const std::size_t free = fileSystem.freeBytes();
  std::ofstream(fileSystem.folder() / (std::string(kFillerPrefix) + "space"), std::ios::binary)
      << std::string(free > keep ? free - keep : 0, 'x');
}

// Creates empty files until the file system refuses one more.
void FillFileSlots(const SmallFileSystem& fileSystem) {
  for (int i = 0; i < 1000; ++i) {
    std::ofstream filler(fileSystem.folder() / (kFillerPrefix + std::to_string(i)));
    if (!filler) return;
  }
}

void RemoveFillers(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(kFillerPrefix)) fs::remove(entry.path());
  }
}

// Everything in the folder but the fillers.
std::vector<std::string> PageFolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kFillerPrefix)) names.push_back(name);
  }
  return names;
}

struct Exhaustion {
  const char* name;
  std::size_t files;  // the file system's file slots, its root folder included
  std::function<void(const SmallFileSystem&)> useUpRoom;
  bool namesThePage;  // "Cannot create file <page>" rather than "Stream write error"
};

TEST(FullFileSystem, SaveFailsWholeAndSucceedsOnceThereIsRoom) {
  const Exhaustion cases[] = {
      {"no space left for the page's bytes", 64, FillSpace, false},
      {"no file slot left for the new page", 8, FillFileSlots, true},
  };
  // A word whose page (about 150 KB) is far larger than one free page of the file system.
  std::string longWord;
  for (int i = 0; i < 200; ++i) longWord += "Слово";
  const std::vector<std::string> saveLongWord = {"--format", "page", longWord};
  const std::string longWordPage = RunProcess(INSCRIBE_PATH, saveLongWord).out;
  ASSERT_GT(longWordPage.size(), kFileSystemBytes / 4);

  for (const Exhaustion& exhaustion : cases) {
    SCOPED_TRACE(exhaustion.name);
    const SmallFileSystem fileSystem(kFileSystemBytes, exhaustion.files);
    if (!fileSystem.mounted()) {
      SKIP_UNAVAILABLE_CASE("cannot mount a small file system here (" + fileSystem.whyNot() +
                            "); the file-size limit stands in for a full disk");
    }
    const fs::path folder = fileSystem.folder();
    const fs::path page = PreviewPagePath(folder);
    ASSERT_EQ(RunProcess(INSCRIBE_PATH, {"--save", folder.string(), "Пример"}).exitCode, 0);
    const std::string previous = Read(page);

    exhaustion.useUpRoom(fileSystem);
    std::vector<std::string> save = {"--save", folder.string()};
    save.insert(save.end(), saveLongWord.begin(), saveLongWord.end());
    const ProcessResult failed = RunProcess(INSCRIBE_PATH, save);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, exhaustion.namesThePage
                              ? "inscribe: Cannot create file " + page.string() + "\n"
                              : "inscribe: Stream write error\n");
    EXPECT_EQ(failed.out, "");
    EXPECT_TRUE(Read(page) == previous) << "the previous page stays whole";
    EXPECT_EQ(PageFolderEntries(folder), std::vector<std::string>{"main.html"})
        << "no temporary file is left";

    RemoveFillers(folder);
    const ProcessResult saved = RunProcess(INSCRIBE_PATH, save);
    EXPECT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_TRUE(Read(page) == longWordPage) << "the same save succeeds once there is room";
    EXPECT_EQ(PageFolderEntries(folder), std::vector<std::string>{"main.html"});
  }
}

}  // namespace
}  // namespace inscriber

// A user's style folder: every file that fails is skipped with its reason while the others are
// read, a folder that cannot be read is one problem, the folder's limits, a clash named with its
// file and line, and reading no more than a command needs.
#include "catalog/style_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "catalog/style_catalog.h"

namespace inscriber {
namespace {

namespace fs = std::filesystem;

std::string StyleText(const std::string& id, const std::string& name,
                      const std::string& glyphs = "glyph а\n#.\n") {
  return "inscriber style 1\nid: " + id + "\nname: " + name + "\ndraw: cells\nheight: 1\n" + glyphs;
}

// "s12": a prefix and a number.
std::string Numbered(std::string prefix, std::size_t number) {
  prefix += std::to_string(number);
  return prefix;
}

// Each test works in a folder named after itself, so different tests cannot see each other's
// files.
class StyleFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("style-folder-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was killed never reached TearDown, and its leftover files would change the
    // counts.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Write(const std::string& file, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(folder_ / file, std::ios::binary) << text;
  }
  std::string PathOf(const std::string& file) const {
    // u8string gives char8_t units, which do not compare with the plain strings of the messages,
    // so they are copied over.
    const std::u8string text = (folder_ / file).u8string();
    return std::string(text.begin(), text.end());
  }
  static std::vector<std::string> Ids(const FolderStyles& read) {
    std::vector<std::string> ids;
    // The id line of a file ends up in Style::name; the name line goes to displayName.
    for (const Style& style : read.styles) ids.push_back(style.name);
    return ids;
  }

  fs::path folder_;
};

// The leading letters fix the name order, which is the order the problems are expected in. It also
// decides a clash: d.style comes before h-again.style, so the later file is the one refused.
TEST_F(StyleFolderTest, EveryFailingFileIsSkippedWithItsReasonAndTheOthersAreRead) {
  Write("a.style", StyleText("a", "А"));
  Write("b-empty.style", "");
  // Unlike notes.txt, a folder with the style extension is not passed over silently: it is
  // reported as unreadable.
  fs::create_directory(folder_ / "c-folder.style");
  Write("d.style", StyleText("d", "Д"));
  Write("e-large.style", std::string(kMaxStyleFileBytes + 1, 'x'));
  Write("f-taken.style", StyleText("old", "Ф"));
  Write("g-named.style", StyleText("g", "Стандартный"));
  Write("h-again.style", StyleText("d", "Х"));
  Write("notes.txt", "not a style");
  // Each fault here shows in the file's size, its opening or its header, so reading headers alone
  // must find the same six problems.
  for (const StyleReading reading : {StyleReading::kWhole, StyleReading::kHeaders}) {
    const FolderStyles read = LoadStyleFolder(folder_, BuiltInStyles(), reading);
    EXPECT_EQ(Ids(read), (std::vector<std::string>{"a", "d"}));
    std::vector<std::string> described;
    for (const StyleFileProblem& problem : read.problems) {
      described.push_back(DescribeProblem(problem));
    }
    ASSERT_EQ(described.size(), 6u);
    EXPECT_EQ(described[0], PathOf("b-empty.style") + ", line 1: the file is empty");
    EXPECT_EQ(described[1].rfind(PathOf("c-folder.style") + ": cannot read: ", 0), 0u)
        << described[1];
    EXPECT_EQ(described[2], PathOf("e-large.style") + ": the file is larger than 1 MiB");
    EXPECT_EQ(described[3],
              PathOf("f-taken.style") + ", line 2: the style id 'old' is taken by the old style");
    EXPECT_EQ(described[4], PathOf("g-named.style") +
                                ", line 3: the name 'Стандартный' is taken by the standard style");
    EXPECT_EQ(described[5], PathOf("h-again.style") +
                                ", line 2: the style id 'd' is taken by the style of d.style");
  }
}

TEST_F(StyleFolderTest, AFolderThatCannotBeReadIsOneProblemAndAMissingOneNone) {
  EXPECT_TRUE(LoadStyleFolder(folder_ / "missing", {}).problems.empty());
  Write("plain", "a file where the folder should be");
  const FolderStyles read = LoadStyleFolder(folder_ / "plain", {});
  EXPECT_TRUE(read.styles.empty());
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_TRUE(read.problems[0].aboutFolder);
  EXPECT_EQ(read.problems[0].file, PathOf("plain"));
  EXPECT_EQ(read.problems[0].message.rfind("cannot read: ", 0), 0u) << read.problems[0].message;
}

TEST_F(StyleFolderTest, FilesPastTheNumberLimitAreNamedAndNotRead) {
  // The loop goes one past the limit: with 1000 allowed, the files are s0000 to s1000, and s1000
  // is left out with 0 after it.
  for (std::size_t n = 0; n <= kMaxStyleFiles; ++n) {
    char name[16];
    // Four digits make name order equal number order; unpadded, s1000.style would sort before
    // s2.style and a different file would be left out.
    std::snprintf(name, sizeof name, "s%04zu.style", n);
    Write(name, StyleText(Numbered("s", n), Numbered("С", n)));
  }
  const FolderStyles read = LoadStyleFolder(folder_, {}, StyleReading::kHeaders);
  EXPECT_EQ(read.styles.size(), kMaxStyleFiles);
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_TRUE(read.problems[0].aboutFolder);
  EXPECT_EQ(read.problems[0].message,
            "only the first 1000 style files are read: s1000.style and 0 after it are not read");
}

TEST_F(StyleFolderTest, FilesPastTheSizeLimitAreNamedAndNotRead) {
  // Files of 1 MiB that hold nothing on the disk: only their size counts here.
  const std::size_t fitting = kMaxStyleFolderBytes / kMaxStyleFileBytes;
  // At 1 MiB a file, 64 fit into 64 MiB: big100 to big163 are listed, big164 is named as the first
  // left out, and big165 and big166 are the 2 after it. Counting from 100 keeps three digits, so
  // name order is number order.
  for (std::size_t n = 0; n < fitting + 3; ++n) {
    const fs::path path = folder_ / (Numbered("big", 100 + n) + ".style");
    std::ofstream(path).close();
    fs::resize_file(path, kMaxStyleFileBytes);
  }
  const StyleFolderListing listing = ListStyleFolder(folder_);
  EXPECT_EQ(listing.files.size(), fitting);
  ASSERT_EQ(listing.problems.size(), 1u);
  EXPECT_EQ(listing.problems[0].message, "the style files read are at most 64 MiB together: big" +
                                             std::to_string(100 + fitting) +
                                             ".style and 2 after it are not read");
}

TEST_F(StyleFolderTest, HeadersFirstTheGlyphsOnFirstUse) {
  Write("good.style", StyleText("good", "Хороший"));
  Write("wide.style", StyleText("wide", "Широкий", "glyph а\n#.\nglyph б\n#x\n"));
  EXPECT_EQ(Ids(LoadStyleFolder(folder_, {})), std::vector<std::string>{"good"});

  const FolderStyles lazy = LoadStyleFolder(folder_, {}, StyleReading::kHeaders);
  ASSERT_EQ(Ids(lazy), (std::vector<std::string>{"good", "wide"}));
  EXPECT_TRUE(lazy.problems.empty());
  EXPECT_TRUE(lazy.styles[0].admits(U'а'));
  EXPECT_TRUE(lazy.styles[1].drawing->TakesInk()) << "known from the header";
  try {
    // The glyph asked for is well formed, but its first use reads all the glyphs, and the bad row
    // of the other one refuses the whole file.
    lazy.styles[1].admits(U'а');
    ADD_FAILURE() << "the wide glyph was not refused";
  } catch (const StyleFileUnusable& unusable) {
    EXPECT_EQ(std::string(unusable.what()),
              PathOf("wide.style") +
                  ", line 9: a glyph row is 1 to 64 cells, '#' for ink and "
                  "'.' for blank");
  }
  // The same problem every time after, without reading the file again.
  fs::remove(folder_ / "wide.style");
  EXPECT_THROW(lazy.styles[1].admits(U'а'), StyleFileUnusable);
}

TEST_F(StyleFolderTest, FindingAStyleReadsTheFilesUpToIt) {
  Write("a.style", StyleText("a", "А"));
  Write("b.style", "inscriber style 1\nbroken header\n");
  Write("c.style", StyleText("wanted", "Нужный"));
  Write("d.style", "a broken file that is never read");
  const FoundStyle found = FindFolderStyle(folder_, "wanted", BuiltInStyles());
  ASSERT_TRUE(found.style);
  EXPECT_EQ(found.style->displayName, "Нужный");
  EXPECT_EQ(RenderWord(*found.style, U"а").inscription.pageRows, std::vector<std::string>{"lll"});
  ASSERT_EQ(found.problems.size(), 1u) << "d.style is past the style wanted";
  EXPECT_EQ(found.problems[0].file, PathOf("b.style"));

  // With no match the search goes through all four files, so d.style is now reported beside
  // b.style.
  const FoundStyle missing = FindFolderStyle(folder_, "other", BuiltInStyles());
  EXPECT_FALSE(missing.style);
  EXPECT_EQ(missing.problems.size(), 2u);
}

}  // namespace
}  // namespace inscriber

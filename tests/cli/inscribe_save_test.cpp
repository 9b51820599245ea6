// inscribe --save as an ordinary user: protected pages stay protected, links are followed, a
// foreign read-only or sticky folder gets an in-place rewrite, a file-size limit is a write error,
// and every failure leaves the previous page whole with no temporary file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <set>

#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"
#include "tests/support/skip_policy.h"

namespace inscriber {
namespace {

namespace fs = std::filesystem;
using testing::ProcessOptions;
using testing::ProcessResult;
using testing::RunProcess;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
// Small enough that the page drawn in AsAnOrdinaryUser passes it, which that test asserts before
// it relies on the limit.
constexpr rlim_t kFileSizeLimit = 1024;

ProcessResult Inscribe(const std::vector<std::string>& arguments,
                       const ProcessOptions& options = {}) {
  return RunProcess(INSCRIBE_PATH, arguments, options);
}

// The names directly in the folder, as a set because directory order is unspecified. Names that
// start with a dot are included, so a hidden temporary file would show up too.
std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

fs::perms Mode(const fs::path& path) {
  // status follows a link, so for a linked page this is the mode of the file it leads to.
  return fs::status(path).permissions();
}

void GiveToNobody(const fs::path& path) {
  // lchown changes a link itself and not its target, which matters where main.html is a symlink.
  // ASSERT_EQ returns from the function it stands in, so this helper has to return void.
  ASSERT_EQ(lchown(path.c_str(), kNobody, kNogroup), 0) << path;
}

class InscribeSave : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time apart; a folder left by an
    // earlier process with the same id is cleared first.
    root_ = fs::temp_directory_path() / ("inscriber-save-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(folder());
    // Every folder on the way is open to an ordinary user; the page folder is the user's own.
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path folder() const { return root_ / "pages"; }
  fs::path page() const { return folder() / "main.html"; }

  // A copy of inscribe that an ordinary user can start even when the build lies in a folder only
  // root may enter, such as root's home.
  fs::path ProgramForAnyUser() const {
    const fs::path program = root_ / "inscribe";
    // The copy lies in root_, which SetUp opens to others and TearDown removes.
    fs::copy_file(INSCRIBE_PATH, program, fs::copy_options::overwrite_existing);
    return program;
  }

  fs::path root_;
};

TEST_F(InscribeSave, WritesThePageItPrints) {
  const ProcessResult result = Inscribe({"--save", folder().string(), "--format", "page", "Ёж"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(testing::ReadFileBytes(page()), result.out);
  // The second save replaces an existing page. It prints rows, as no format is given, yet the file
  // must hold what --format page prints for the same word and style.
  EXPECT_EQ(Inscribe({"--save", folder().string(), "--style", "old", "Ёж"}).exitCode, 0);
  EXPECT_EQ(testing::ReadFileBytes(page()),
            Inscribe({"--format", "page", "--style", "old", "Ёж"}).out);
  EXPECT_EQ(Entries(folder()), std::set<std::string>{"main.html"});
}

TEST_F(InscribeSave, FolderInPlaceOfThePage) {
  // A directory named main.html cannot be replaced by a file, even by root, so this failure needs
  // no change of user.
  fs::create_directory(page());
  const ProcessResult result = Inscribe({"--save", folder().string(), "Да"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "inscribe: Cannot create file " + page().string() + "\n");
  EXPECT_TRUE(fs::is_directory(page()));
  EXPECT_EQ(Entries(folder()), std::set<std::string>{"main.html"});
}

TEST_F(InscribeSave, FolderNamedThroughALinkIsTheOneTheSystemFinds) {
  // pages/link leads to pages/real/inner, so pages/link/.. is pages/real, not pages itself.
  fs::create_directories(folder() / "real" / "inner");
  // The target is relative to the folder that holds the link, so it leads to pages/real/inner.
  fs::create_directory_symlink("real/inner", folder() / "link");
  // Shortening the path as text would turn pages/link/.. into pages. The page would then land in
  // page(), which the last check of this test rules out.
  const ProcessResult result = Inscribe({"--save", (folder() / "link" / "..").string(), "Да"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(testing::ReadFileBytes(folder() / "real" / "main.html"),
            Inscribe({"--format", "page", "Да"}).out);
  EXPECT_FALSE(fs::exists(page()));
}

// What the page holds after the run: its old bytes, the whole new page, or the first
// kFileSizeLimit bytes of the new one, which happens when it is rewritten in place and the limit
// stops the writing.
enum class PageAfter { kPrevious, kNew, kCutAtTheLimit };

// One save by an ordinary user. The folder and page belong to that user with mode 0644 before
// prepare changes them; inChild then sets up the process itself. Either function may be empty.
struct SaveCase {
  const char* name;
  std::function<void(const fs::path& folder)> prepare;  // as root, once the previous page is saved
  std::function<void()> inChild;  // in the child, before it becomes an ordinary user
  int exitCode;
  const char* message;  // standard error; %s stands for the page path
  PageAfter pageAfter;
  fs::perms mode;  // the mode of the page, or of the file a link at the page leads to
};

void SetMode(const fs::path& path, fs::perms mode) {
  fs::permissions(path, mode);
}

void LimitFileSize() {
  // Both the soft and the hard limit are lowered, so the program cannot raise it again once it has
  // lost root. It is called in the child, which leaves the test's own files unlimited.
  const rlimit limit{kFileSizeLimit, kFileSizeLimit};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// The folder is root's and closed to others' new files; the page stays the user's own.
void MakeFolderForeign(const fs::path& folder) {
  // With mode 0755 the ordinary user can enter and read the folder but not create or rename
  // anything in it, so a save has to write into the existing page.
  ASSERT_EQ(chown(folder.c_str(), 0, 0), 0);
  SetMode(folder, fs::perms(0755));
}

// Each case builds a fresh page as root, hands it to the ordinary user, changes the surroundings,
// saves a new page as that user and then checks status, message, bytes, mode and folder entries.
// In the umask case the page is new, and the expected mode is 0666 without the bits of 027, which
// is 0640.
TEST_F(InscribeSave, AsAnOrdinaryUser) {
  using fs::perms;
  const SaveCase cases[] = {
      {"read-only page", [](const fs::path& f) { SetMode(f / "main.html", perms(0444)); }, nullptr,
       1, "inscribe: Cannot create file %s\n", PageAfter::kPrevious, perms(0444)},
      {"group-writable page", [](const fs::path& f) { SetMode(f / "main.html", perms(0664)); },
       nullptr, 0, "", PageAfter::kNew, perms(0664)},
      {"link at the page",
       [](const fs::path& f) {
         fs::create_directory(f / "kept");
         GiveToNobody(f / "kept");
         // The rename keeps the page's owner, so the user may still write to it. The link made
         // below is relative and has to survive the save, with the new bytes in kept/page.html.
         fs::rename(f / "main.html", f / "kept" / "page.html");
         SetMode(f / "kept" / "page.html", perms(0640));
         fs::create_symlink("kept/page.html", f / "main.html");
         GiveToNobody(f / "main.html");
       },
       nullptr, 0, "", PageAfter::kNew, perms(0640)},
      {"writable page in a foreign read-only folder", MakeFolderForeign, nullptr, 0, "",
       PageAfter::kNew, perms(0644)},
      {"page in a foreign folder, not writable",
       [](const fs::path& f) {
         MakeFolderForeign(f);
         // The page now belongs to root and keeps mode 0644, so the user can read it but neither
         // rewrite nor replace it.
         ASSERT_EQ(chown((f / "main.html").c_str(), 0, 0), 0);
       },
       nullptr, 1, "inscribe: Cannot create file %s\n", PageAfter::kPrevious, perms(0644)},
      {"another user's page in a shared sticky folder",
       [](const fs::path& f) {
         MakeFolderForeign(f);
         // This replaces the 0755 set just before, so it has to come second. Anyone may now create
         // files here, but the sticky bit lets only a file's owner, the folder's owner or root
         // rename over it or remove it. The user reaches the page through its group's write
         // permission alone, so the save has to rewrite it in place.
         SetMode(f, perms(01777));
         ASSERT_EQ(chown((f / "main.html").c_str(), 0, kNogroup), 0);
         SetMode(f / "main.html", perms(0664));
       },
       nullptr, 0, "", PageAfter::kNew, perms(0664)},
      {"new page under the user's umask", [](const fs::path& f) { fs::remove(f / "main.html"); },
       [] { umask(027); }, 0, "", PageAfter::kNew, perms(0640)},
      {"file-size limit, signal at its default", nullptr,
       [] {
         // An ignored signal stays ignored across exec, so the default is restored in case the
         // test runner ignores it. By default SIGXFSZ ends the process, and the expected status 1
         // with a message shows that the program outlives it.
         std::signal(SIGXFSZ, SIG_DFL);
         LimitFileSize();
       },
       1, "inscribe: Stream write error\n", PageAfter::kPrevious, perms(0644)},
      {"file-size limit in a foreign read-only folder", MakeFolderForeign,
       [] {
         // The same limit, but the folder does not allow a new file beside the page. The page is
         // cut while it is rewritten, so here its previous bytes are lost.
         std::signal(SIGXFSZ, SIG_DFL);
         LimitFileSize();
       },
       1, "inscribe: Stream write error\n", PageAfter::kCutAtTheLimit, perms(0644)},
  };
  // Giving files to another user and changing the user of the child both need root.
  if (geteuid() != 0) SKIP_OR_FAIL_UNDER_CI("needs root to become an ordinary user");
  const fs::path program = ProgramForAnyUser();
  // The word and style differ from those of the page saved first, so old and new bytes can be told
  // apart, and the word is long enough for the page to pass the size limit.
  const std::vector<std::string> pageOfWord = {"--format", "page", "--style", "old",
                                               "ДлинноеСлово"};
  const std::string newPage = Inscribe(pageOfWord).out;
  ASSERT_GT(newPage.size(), kFileSizeLimit);

  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder());
    fs::create_directory(folder());
    ASSERT_EQ(Inscribe({"--save", folder().string(), "Пример"}, {}).exitCode, 0);
    const std::string previous = testing::ReadFileBytes(page());
    // Root saved the page, so folder and page are handed over before prepare runs; the cases rely
    // on starting from the user's own files.
    GiveToNobody(folder());
    GiveToNobody(page());
    SetMode(page(), fs::perms(0644));
    if (c.prepare) c.prepare(folder());
    // Taken after prepare, so that folders and links made by the case count as expected entries.
    const std::set<std::string> entriesBefore = Entries(folder());

    std::vector<std::string> arguments = {"--save", folder().string()};
    arguments.insert(arguments.end(), pageOfWord.begin(), pageOfWord.end());
    ProcessOptions asNobody;
    asNobody.beforeExec = [&c] {
      if (c.inChild) c.inChild();
      // The group goes first, because after setuid the process no longer has the right to change
      // it. _exit leaves without running the exit handlers copied from the test program, and no
      // case expects 125, so a failed change of user cannot pass as a result.
      if (setgid(kNogroup) != 0 || setuid(kNobody) != 0) _exit(125);
    };
    const ProcessResult result = RunProcess(program, arguments, asNobody);

    std::string message = c.message;
    // The two characters %s are replaced by hand; a message without them stays as it is.
    if (const auto at = message.find("%s"); at != std::string::npos) {
      message.replace(at, 2, page().string());
    }
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.err, message);
    // A failed save prints nothing, even though the page was asked for on standard output as well.
    EXPECT_TRUE(result.out == (c.exitCode == 0 ? newPage : ""))
        << "the page is printed after a save";
    const std::string expected = c.pageAfter == PageAfter::kPrevious ? previous
                                 : c.pageAfter == PageAfter::kNew
                                     ? newPage
                                     : newPage.substr(0, kFileSizeLimit);
    EXPECT_TRUE(testing::ReadFileBytes(page()) == expected) << "the page's bytes";
    EXPECT_EQ(Mode(page()), c.mode);
    std::set<std::string> entriesAfter = entriesBefore;
    // In the umask case the page did not exist before the run; for the others this insertion
    // changes nothing.
    entriesAfter.insert("main.html");
    EXPECT_EQ(Entries(folder()), entriesAfter) << "no temporary file is left";
    if (entriesBefore.contains("kept")) {
      EXPECT_TRUE(fs::is_symlink(page())) << "the link stays a link";
      EXPECT_EQ(Entries(folder() / "kept"), std::set<std::string>{"page.html"});
    }
  }
}

}  // namespace
}  // namespace inscriber

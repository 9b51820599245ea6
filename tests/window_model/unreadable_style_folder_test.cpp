// A style folder the windows cannot read is named once in the help box's opening lines, with its
// reason. The folder is read by an unprivileged child process, since the superuser reads a folder
// whatever its mode.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/available_styles.h"
#include "window_model/window_texts.h"

namespace inscriber {
namespace {

namespace fs = std::filesystem;

// The user and group nobody, which a child takes on when the tests run as the superuser.
constexpr uid_t kNobody = 65534;

// The opening lines of a window started with the data folder, read in a child process without the
// superuser's rights, one a line; "child failed" when the child could not run.
std::string OpeningLinesAsUser(const fs::path& dataHome) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    std::string text;
    for (const std::string& line : OpeningHelpLines(
             inscriber::LoadAvailableStyles(inscriber::StyleReading::kHeaders).problems)) {
      text += line + '\n';
    }
    const bool written =
        write(pipeEnds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    _exit(written ? 0 : 3);
  }
  close(pipeEnds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "child failed";
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(UnreadableStyleFolderTest, TheFolderIsNamedOnceWithItsReason) {
  const struct {
    const char* name;
    fs::perms mode;  // of the style folder; fs::perms::unknown for a plain file in its place
    const char* reason;
  } cases[] = {
      {"mode 000", fs::perms::none, "Permission denied"},
      {"mode 311, entered but not listed", static_cast<fs::perms>(0311), "Permission denied"},
      {"a plain file", fs::perms::unknown, "Not a directory"},
  };
  const fs::path dataHome = fs::temp_directory_path() / "inscriber-unreadable-style-folder";
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    fs::remove_all(dataHome);
    const fs::path styles = dataHome / "inscriber" / "styles";
    fs::create_directories(styles.parent_path());
    fs::permissions(dataHome, static_cast<fs::perms>(0755));
    fs::permissions(styles.parent_path(), static_cast<fs::perms>(0755));
    if (testCase.mode == fs::perms::unknown) {
      std::ofstream(styles) << "inscriber style 1\n";
    } else {
      fs::create_directory(styles);
      std::ofstream(styles / "good.style") << "inscriber style 1\n";
      fs::permissions(styles, testCase.mode);
    }
    const std::string lines = OpeningLinesAsUser(dataHome);
    const std::string named = "Папка стилей: " + styles.string();
    EXPECT_EQ(Count(lines, named), 1u) << lines;
    EXPECT_NE(lines.find(named + ": cannot read: " + testCase.reason), std::string::npos) << lines;
    EXPECT_EQ(lines.find("Файл стиля"), std::string::npos) << lines;
    fs::permissions(styles, fs::perms::owner_all, fs::perm_options::add);
  }
  fs::remove_all(dataHome);
}

}  // namespace
}  // namespace inscriber

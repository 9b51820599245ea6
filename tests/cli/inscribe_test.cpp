// inscribe end to end: formats, word sources, saving, errors and exit codes.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "file_bytes.h"
#include "page_file.h"
#include "preview_page.h"
#include "process_runner.h"
#include "styles.h"

namespace inscription {
namespace {

namespace fs = std::filesystem;
using testing::ProcessOptions;
using testing::ProcessResult;
using testing::RunProcess;

ProcessResult Inscribe(const std::vector<std::string>& arguments,
                       const ProcessOptions& options = {}) {
  return RunProcess(INSCRIBE_PATH, arguments, options);
}

ProcessOptions WithInput(std::string input) {
  ProcessOptions options;
  options.input = std::move(input);
  return options;
}

ProcessOptions WithChildSetUp(std::function<void()> beforeExec) {
  ProcessOptions options;
  options.beforeExec = std::move(beforeExec);
  return options;
}

std::string Read(const fs::path& path) {
  return testing::ReadFileBytes(path);
}

std::string Joined(const std::vector<std::string>& lines, std::string_view end) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append(end);
  return text;
}

struct FormatCase {
  const char* style;
  const char* format;
  std::string expected;
};

TEST(Inscribe, PrintsEveryFormatOfBothStyles) {
  const Inscription standard = RenderWord(*FindStyle("standard"), U"Пример").inscription;
  const Inscription old = RenderWord(*FindStyle("old"), U"Пример").inscription;
  const FormatCase cases[] = {
      {"standard", "rows", Joined(standard.pageRows, "\n")},
      {"standard", "refs", Joined(standard.pageRows, "\n")},
      {"standard", "clipboard", Joined(standard.pageRows, "\r\n")},
      {"standard", "page", PreviewPageBytes("Пример", standard.pageRows)},
      {"old", "rows", Joined(*old.characterRows, "\n")},
      {"old", "refs", Joined(old.pageRows, "\n")},
      {"old", "clipboard", Joined(*old.characterRows, "\r\n")},
      {"old", "page", PreviewPageBytes("Пример", old.pageRows)},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(std::string(c.style) + " " + c.format);
    const ProcessResult result = Inscribe({"--style", c.style, "--format", c.format, "Пример"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, c.expected);
    EXPECT_EQ(result.err, "");
  }
  EXPECT_EQ(Inscribe({"Пример"}).out, Joined(standard.pageRows, "\n"))
      << "standard rows by default";
}

TEST(Inscribe, TakesTheWordFromArgumentsFileOrStandardInput) {
  const fs::path file = fs::temp_directory_path() / ("inscriber-word-" + std::to_string(getpid()));
  std::ofstream(file, std::ios::binary) << "Да, 1\n";
  const std::string expected = Inscribe({"--style=old", "Да1"}).out;
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Inscribe({"--style=old", "--word-file", file.string()}).out, expected);
  EXPECT_EQ(Inscribe({"--style=old"}, WithInput("Да, 1\n")).out, expected);
  EXPECT_EQ(Inscribe({"--style=old", "Д", "а", "1"}).out, expected);
  EXPECT_EQ(Inscribe({"--format=page", "При", "мер"}).out,
            Inscribe({"--format=page"}, WithInput("При мер")).out)
      << "arguments are joined by single spaces";
  EXPECT_EQ(Inscribe({"--", "-Да"}).out, Inscribe({"Да"}).out);
  fs::remove(file);
}

struct ErrorCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  int exitCode;
  const char* message;  // the start of what goes to standard error
};

TEST(Inscribe, ReportsErrorsWithTheirExitStatus) {
  const ErrorCase cases[] = {
      {"empty word", {""}, "", 1, "inscribe: Range check error\n"},
      {"refused characters only",
       {"--style", "old", "Hi there!"},
       "",
       1,
       "inscribe: Range check error\n"},
      {"empty standard input", {}, "", 1, "inscribe: Range check error\n"},
      {"invalid UTF-8", {}, "Да\xFF", 2, "inscribe: the word is not valid UTF-8 (byte 4)"},
      {"unknown option", {"--colour", "Да"}, "", 2, "inscribe: unknown option '--colour'"},
      {"unknown style", {"--style", "fancy", "Да"}, "", 2, "inscribe: unknown style 'fancy'"},
      {"unknown format", {"--format", "png", "Да"}, "", 2, "inscribe: unknown format 'png'"},
      {"missing value", {"--style"}, "", 2, "inscribe: option '--style' needs a value"},
      {"word twice", {"--word-file", "/dev/null", "Да"}, "", 2, "inscribe: give the word"},
      {"unreadable word file",
       {"--word-file", "/nonexistent/word"},
       "",
       2,
       "inscribe: cannot read /nonexistent/word"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult result = Inscribe(c.arguments, WithInput(c.input));
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_TRUE(result.err.starts_with(c.message)) << result.err;
    EXPECT_EQ(result.out, "") << "nothing on standard output after an error";
  }
}

TEST(Inscribe, HelpAndStyleListComeFromTheStyleTable) {
  const ProcessResult help = Inscribe({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  const ProcessResult list = Inscribe({"--list-styles"});
  for (const Style& style : Styles()) {
    EXPECT_NE(help.out.find(style.name), std::string::npos);
    EXPECT_NE(list.out.find(std::string(style.name) + " "), std::string::npos);
    EXPECT_NE(list.out.find(style.displayName), std::string::npos);
  }
  EXPECT_TRUE(Inscribe({"--version"}).out.starts_with("inscribe 1."));
}

class InscribeSave : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("inscriber-save-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all);
    fs::remove_all(folder_);
    fs::remove_all(programFolder());
  }
  // A copy of inscribe that an ordinary user can start even when the build lies in a folder only
  // root may enter, such as root's home.
  fs::path ProgramForAnyUser() const {
    fs::create_directories(programFolder());
    fs::permissions(programFolder(), fs::perms::owner_all | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read |
                                         fs::perms::others_exec);
    const fs::path program = programFolder() / "inscribe";
    fs::copy_file(INSCRIBE_PATH, program, fs::copy_options::overwrite_existing);
    return program;
  }
  fs::path programFolder() const { return fs::path(folder_.string() + "-program"); }
  fs::path page() const { return folder_ / "main.html"; }
  std::size_t EntriesInFolder() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }
  fs::path folder_;
};

TEST_F(InscribeSave, WritesThePageItPrints) {
  const ProcessResult result = Inscribe({"--save", folder_.string(), "--format", "page", "Ёж"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(Read(page()), result.out);
  EXPECT_EQ(Inscribe({"--save", folder_.string(), "--style", "old", "Ёж"}).exitCode, 0);
  EXPECT_EQ(Read(page()), Inscribe({"--format", "page", "--style", "old", "Ёж"}).out);
  EXPECT_EQ(EntriesInFolder(), 1u);
}

struct SaveFault {
  const char* name;
  std::function<void(const fs::path& folder)> prepare;
  std::function<void()> inChild;
  const char* message;  // %s stands for the page path
};

TEST_F(InscribeSave, FaultsLeaveThePreviousPageWhole) {
  const SaveFault faults[] = {
      {"read-only folder",
       [](const fs::path& folder) {
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
       },
       [] {
         // Root writes anywhere: the write is refused only to an ordinary user.
         if (setgid(65534) != 0 || setuid(65534) != 0) _exit(125);
       },
       "inscribe: Cannot create file %s\n"},
      {"file-size limit", nullptr,
       [] {
         std::signal(SIGXFSZ, SIG_IGN);
         const rlimit limit{1000, 1000};
         setrlimit(RLIMIT_FSIZE, &limit);
       },
       "inscribe: Stream write error\n"},
  };
  const fs::path program = ProgramForAnyUser();
  for (const SaveFault& fault : faults) {
    SCOPED_TRACE(fault.name);
    ASSERT_EQ(Inscribe({"--save", folder_.string(), "Пример"}).exitCode, 0);
    const std::string previous = Read(page());
    if (fault.prepare) fault.prepare(folder_);
    const ProcessResult result =
        RunProcess(program, {"--save", folder_.string(), "--style", "old", "ДлинноеСлово"},
                   WithChildSetUp(fault.inChild));
    std::string message = fault.message;
    if (const auto at = message.find("%s"); at != std::string::npos) {
      message.replace(at, 2, page().string());
    }
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, message);
    EXPECT_EQ(result.out, "");
    fs::permissions(folder_, fs::perms::owner_all);
    EXPECT_EQ(Read(page()), previous);
    EXPECT_EQ(EntriesInFolder(), 1u) << "no temporary file is left";
  }
}

TEST_F(InscribeSave, FolderInPlaceOfThePage) {
  fs::create_directory(page());
  const ProcessResult result = Inscribe({"--save", folder_.string(), "Да"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "inscribe: Cannot create file " + page().string() + "\n");
  EXPECT_TRUE(fs::is_directory(page()));
  EXPECT_EQ(EntriesInFolder(), 1u);
}

}  // namespace
}  // namespace inscription

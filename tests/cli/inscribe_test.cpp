// inscribe end to end: formats, word sources, errors of use, input and output, and exit codes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "app/inscription_output.h"
#include "app/preview_page.h"
#include "catalog/styles.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"

namespace inscriber {
namespace {

namespace fs = std::filesystem;
using testing::ProcessOptions;
using testing::ProcessResult;
using testing::RunProcess;

// The program runs as a process of its own, so a test judges it by exit code, standard output and
// standard error, each held apart in the result.
ProcessResult Inscribe(const std::vector<std::string>& arguments,
                       const ProcessOptions& options = {}) {
  return RunProcess(INSCRIBE_PATH, arguments, options);
}

// Sets the text for the child's standard input and leaves the other options at their defaults; a
// caller that also needs a set-up hook adds it to the returned object.
ProcessOptions WithInput(std::string input) {
  ProcessOptions options;
  options.input = std::move(input);
  return options;
}

// The hook is meant for the child alone: those built by OnDescriptor close descriptors and may end
// the process, which would ruin the test run if they ran in the parent.
ProcessOptions WithChildSetUp(std::function<void()> beforeExec) {
  ProcessOptions options;
  options.beforeExec = std::move(beforeExec);
  return options;
}

std::string Read(const fs::path& path) {
  return testing::ReadFileBytes(path);
}

// Puts the end after each line, the last included, so {"a", "b"} with "\n" gives "a\nb\n" and no
// lines give an empty text.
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
  // The expected texts come from the same rendering code linked into the test, so this checks how
  // the program selects and prints rows, not the shapes of the letters. FindStyle's result is
  // dereferenced unchecked: both names must stay in the style table.
  const Inscription standard = RenderWord(*FindStyle("standard"), U"Пример").inscription;
  const Inscription old = RenderWord(*FindStyle("old"), U"Пример").inscription;
  // The styles differ in what "rows" means: standard prints pageRows for both rows and refs, while
  // old prints characterRows for rows and clipboard and keeps pageRows for refs and page.
  // Clipboard lines end in "\r\n", the others in "\n".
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
    // Standard error must be empty, so even a harmless notice on a successful run fails the case.
    EXPECT_EQ(result.err, "");
  }
  EXPECT_EQ(Inscribe({"Пример"}).out, Joined(standard.pageRows, "\n"))
      << "standard rows by default";
}

TEST(Inscribe, TakesTheWordFromArgumentsFileOrStandardInput) {
  // The process id in the name keeps test processes running at the same time from sharing a file.
  const fs::path file = fs::temp_directory_path() / ("inscriber-word-" + std::to_string(getpid()));
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before a child reads it. The comma, space and newline must all drop out for the result to
  // equal that of "Да1".
  std::ofstream(file, std::ios::binary) << "Да, 1\n";
  const std::string expected = Inscribe({"--style=old", "Да1"}).out;
  // Without this check the comparisons below could pass with both sides empty.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Inscribe({"--style=old", "--word-file", file.string()}).out, expected);
  EXPECT_EQ(Inscribe({"--style=old"}, WithInput("Да, 1\n")).out, expected);
  EXPECT_EQ(Inscribe({"--style=old", "Д", "а", "1"}).out, expected);
  EXPECT_EQ(Inscribe({"--format=page", "При", "мер"}).out,
            Inscribe({"--format=page"}, WithInput("При мер")).out)
      << "arguments are joined by single spaces";
  // After "--" the argument "-Да" is a word and not an option, and its hyphen leaves no trace in
  // the drawing.
  EXPECT_EQ(Inscribe({"--", "-Да"}).out, Inscribe({"Да"}).out);
  fs::remove(file);
}

// Puts a file or folder on the child's descriptor, or leaves the descriptor closed.
std::function<void()> OnDescriptor(int fd, const char* path, int flags) {
  // Captured by value because the hook runs after this function has returned. Only the pointer to
  // the path is copied, so the text must outlive the hook; the callers here pass string literals.
  return [=] {
    // open returns the lowest free descriptor, so closing fd first makes the new file land on it,
    // provided that the lower ones are open: for descriptor 1, descriptor 0 must be in use.
    close(fd);
    // No case here expects status 124, so a failed set-up shows up as a wrong exit code. _exit
    // leaves without running the exit handlers or flushing the stream buffers inherited from the
    // parent. With a null path, flags is ignored.
    if (path != nullptr && open(path, flags) != fd) _exit(124);
  };
}

// A null inChild means no set-up in the child. The message is the whole of standard error, with
// its final newline.
struct ErrorCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string input;
  std::function<void()> inChild;
  int exitCode;
  std::string message;
};

// The style names as --style lists them, from the style table.
std::string StyleNames() {
  std::string names;
  // The bar goes before each name but the first, so names "a" and "b" give "a|b" with none left at
  // the end.
  for (const Style& style : BuiltInStyles()) names += (names.empty() ? "" : "|") + style.name;
  return names;
}

TEST(Inscribe, ReportsErrorsWithTheirExitStatus) {
  // Status 1 stands for a word that leaves nothing to draw, status 2 for wrong usage or input that
  // cannot be read or decoded. The byte in the UTF-8 message counts from zero: "Да" fills bytes 0
  // to 3, so the stray \xFF is byte 4.
  const ErrorCase cases[] = {
      {"empty word", {""}, "", nullptr, 1, "inscribe: Range check error\n"},
      {"refused characters only",
       {"--style", "old", "Hi there!"},
       "",
       nullptr,
       1,
       "inscribe: Range check error\n"},
      {"empty standard input", {}, "", nullptr, 1, "inscribe: Range check error\n"},
      {"invalid UTF-8",
       {},
       "Да\xFF",
       nullptr,
       2,
       "inscribe: the word is not valid UTF-8 (byte 4)\n"},
      {"unknown option",
       {"--colour", "Да"},
       "",
       nullptr,
       2,
       "inscribe: unknown option '--colour' (see inscribe --help)\n"},
      {"option without a name",
       {"--=Да"},
       "",
       nullptr,
       2,
       "inscribe: malformed option '--=Да' (see inscribe --help)\n"},
      {"empty option without a name",
       {"Да", "--="},
       "",
       nullptr,
       2,
       "inscribe: malformed option '--=' (see inscribe --help)\n"},
      {"value for a switch",
       {"--quiet=yes", "Да"},
       "",
       nullptr,
       2,
       "inscribe: option '--quiet' takes no value\n"},
      {"unknown style",
       {"--style", "fancy", "Да"},
       "",
       nullptr,
       2,
       "inscribe: unknown style 'fancy' (styles: " + StyleNames() +
           "; see inscribe --list-styles)\n"},
      {"unknown format",
       {"--format", "png", "Да"},
       "",
       nullptr,
       2,
       "inscribe: unknown format 'png' (formats: rows|refs|page|clipboard)\n"},
      {"missing value", {"--style"}, "", nullptr, 2, "inscribe: option '--style' needs a value\n"},
      {"word twice",
       {"--word-file", "/dev/null", "Да"},
       "",
       nullptr,
       2,
       "inscribe: give the word either as arguments or with --word-file, not both\n"},
      {"lines with a saved page",
       {"--lines", "--save", "/tmp", "Да"},
       "",
       nullptr,
       2,
       "inscribe: --lines cannot be used with --save or --format page: a page holds one word\n"},
      {"lines as a page",
       {"--format", "page", "--lines"},
       "",
       nullptr,
       2,
       "inscribe: --lines cannot be used with --save or --format page: a page holds one word\n"},
      {"missing word file",
       {"--word-file", "/nonexistent/word"},
       "",
       nullptr,
       2,
       "inscribe: cannot read /nonexistent/word: No such file or directory\n"},
      {"folder as word file",
       {"--word-file", "/"},
       "",
       nullptr,
       2,
       "inscribe: cannot read /: Is a directory\n"},
      {"folder as standard input",
       {},
       "",
       OnDescriptor(STDIN_FILENO, "/", O_RDONLY),
       2,
       "inscribe: cannot read standard input: Is a directory\n"},
      {"closed standard input",
       {},
       "",
       OnDescriptor(STDIN_FILENO, nullptr, 0),
       2,
       "inscribe: cannot read standard input: Bad file descriptor\n"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessOptions options = WithInput(c.input);
    options.beforeExec = c.inChild;
    const ProcessResult result = Inscribe(c.arguments, options);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.err, c.message);
    EXPECT_EQ(result.out, "") << "nothing on standard output after an error";
  }
}

TEST(Inscribe, OutputThatCannotBeWrittenIsAFailure) {
  const std::vector<std::string> commands[] = {
      {"--help"}, {"--version"}, {"--list-styles"}, {"Пример"}, {"--format", "page", "Пример"}};
  // /dev/full opens normally and fails on writing, whereas a closed descriptor is invalid from the
  // start. Short output may sit in a buffer until it is flushed, so the program has to notice an
  // error that appears only then.
  const std::pair<const char*, std::function<void()>> outputs[] = {
      {"full output", OnDescriptor(STDOUT_FILENO, "/dev/full", O_WRONLY)},
      {"closed output", OnDescriptor(STDOUT_FILENO, nullptr, 0)},
  };
  for (const auto& [output, inChild] : outputs) {
    for (const std::vector<std::string>& arguments : commands) {
      SCOPED_TRACE(std::string(output) + ": " + arguments.front());
      const ProcessResult result = Inscribe(arguments, WithChildSetUp(inChild));
      EXPECT_EQ(result.exitCode, 1);
      EXPECT_EQ(result.err, "inscribe: cannot write the output\n");
    }
  }
}

// With descriptor 1 closed, the next file opened may receive that number, and text meant for
// standard output would then land in main.html.
TEST(Inscribe, ClosedOutputNeverReachesTheSavedPage) {
  const fs::path folder =
      fs::temp_directory_path() / ("inscriber-closed-" + std::to_string(getpid()));
  // Clears what an earlier run with the same process id may have left, so the page read below
  // comes from this run.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const ProcessResult result = Inscribe({"--save", folder.string(), "Да"},
                                        WithChildSetUp(OnDescriptor(STDOUT_FILENO, nullptr, 0)));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "inscribe: cannot write the output\n");
  // The page must be saved whole although the run fails, and equality with the page format shows
  // that no inscription rows were mixed into it.
  EXPECT_EQ(Read(folder / "main.html"), Inscribe({"--format", "page", "Да"}).out);
  fs::remove_all(folder);
}

TEST(Inscribe, HelpVersionAndStyleListComeFromTheTables) {
  const ProcessResult help = Inscribe({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: inscribe "));
  const ProcessResult list = Inscribe({"--list-styles"});
  for (const Style& style : Styles()) {
    // The spaces on both sides make the name match as a whole entry, not as part of a longer word.
    EXPECT_NE(help.out.find("  " + std::string(style.name) + " "), std::string::npos);
    EXPECT_NE(list.out.find("  " + std::string(style.name) + " "), std::string::npos);
    EXPECT_NE(list.out.find(style.displayName), std::string::npos);
  }
  for (const OutputFormatEntry& format : OutputFormats()) {
    // Names are padded to 12 columns: "rows" gets 8 spaces, "clipboard" 3. A name longer than 12
    // would wrap the unsigned subtraction round to a huge count, and building the string would
    // throw.
    EXPECT_NE(help.out.find(std::string(format.name) + std::string(12 - format.name.size(), ' ') +
                            std::string(format.description)),
              std::string::npos);
  }
  for (const char* option : {"--style", "--format", "--lines", "--save", "--word-file", "--quiet",
                             "--list-styles", "--help", "--version", "-s,", "-f,", "-q,", "-h,"}) {
    // The added space ends the match at the whole spelling, so "--style" is not satisfied by
    // "--style-file". Short options carry their comma because the help writes "-s, --style".
    EXPECT_NE(help.out.find(std::string(option) + " "), std::string::npos) << option;
  }
  const ProcessResult version = Inscribe({"--version"});
  // Only the leading 1 is fixed, so later numbers may change without touching this test.
  EXPECT_TRUE(version.out.starts_with("inscribe 1.")) << version.out;
  EXPECT_TRUE(version.out.ends_with("\nLicence: MIT\n")) << version.out;
}

}  // namespace
}  // namespace inscriber

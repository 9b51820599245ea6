// Child processes for end-to-end tests (POSIX).
#include "tests/support/process_runner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "tests/support/file_bytes.h"

namespace inscriber::testing {
namespace {

// Output goes to temporary files, so a child that writes megabytes never blocks on a full pipe.
std::filesystem::path TemporaryFile(const char* tag) {
  std::string name = (std::filesystem::temp_directory_path() / "inscriber-test-XXXXXX").string();
  name += tag;
  // The six X's must stand directly before the suffix, whose length is passed: 3 for ".in". The
  // call creates the file and writes the chosen name into the string.
  const int fd = mkstemps(name.data(), static_cast<int>(std::string_view(tag).size()));
  if (fd < 0) throw std::runtime_error("cannot create a temporary file");
  close(fd);
  return name;
}

}  // namespace

ProcessResult RunProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments, const ProcessOptions& options) {
  const auto inPath = TemporaryFile(".in");
  const auto outPath = TemporaryFile(".out");
  const auto errPath = TemporaryFile(".err");
  // The unnamed stream closes at the end of this statement, so the input is on disk before the
  // child opens it.
  std::ofstream(inPath, std::ios::binary) << options.input;

  std::vector<std::string> argv_storage{program.string()};
  argv_storage.insert(argv_storage.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers lead into argv_storage, which must not change from here until execv.
  for (std::string& argument : argv_storage) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    const int in = open(inPath.c_str(), O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_TRUNC);
    const int err = open(errPath.c_str(), O_WRONLY | O_TRUNC);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) {
      // _exit skips the exit handlers and stdio buffers copied from the parent.
      _exit(126);
    }
    // Runs after the redirection and the change of folder, so its limits and environment carry
    // over into the program. A relative program path is also looked up from the new folder.
    if (options.beforeExec) options.beforeExec();
    execv(argv[0], argv.data());
    _exit(127);
  }
  ProcessResult result;
  int status = 0;
  // The output is read only after the child has ended; a child killed by signal 9 gives 137.
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.exitCode = 128 + WTERMSIG(status);
  result.out = ReadFileBytes(outPath);
  result.err = ReadFileBytes(errPath);
  for (const auto& path : {inPath, outPath, errPath}) std::filesystem::remove(path);
  return result;
}

}  // namespace inscriber::testing

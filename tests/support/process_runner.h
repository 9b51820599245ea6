// Runs a program as a child process with given standard input and captures its output and status.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace inscriber::testing {

struct ProcessResult {
  int exitCode = -1;  // the exit status, or 128 + signal number when a signal ended it
  std::string out;
  std::string err;
};

struct ProcessOptions {
  std::string input;                       // written to the child's standard input
  std::filesystem::path workingDirectory;  // empty: the current one
  std::function<void()> beforeExec;        // runs in the child before exec (limits, signals)
};

ProcessResult RunProcess(const std::filesystem::path& program,
                         const std::vector<std::string>& arguments,
                         const ProcessOptions& options = {});

}  // namespace inscriber::testing

// A test fixture that gives every test a data folder of its own, with the user's style folder in
// it, and runs a program that finds the folder through XDG_DATA_HOME.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/process_runner.h"

namespace inscriber::testing {

class UserDataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataHome_ = std::filesystem::temp_directory_path() /
                ("inscriber-data-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataHome_);
    std::filesystem::create_directories(styleFolder());
  }
  void TearDown() override { std::filesystem::remove_all(dataHome_); }

  std::filesystem::path dataHome() const { return dataHome_; }
  std::filesystem::path styleFolder() const { return dataHome_ / "inscriber" / "styles"; }

  // Runs the program with this test's data folder as the user's.
  ProcessResult RunWithUserData(const std::filesystem::path& program,
                                const std::vector<std::string>& arguments) const {
    ProcessOptions options;
    options.beforeExec = [home = dataHome_.string()] {
      ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    };
    return RunProcess(program, arguments, options);
  }

 private:
  std::filesystem::path dataHome_;
};

}  // namespace inscriber::testing

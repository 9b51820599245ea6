// Decides between skipping and failing a test that cannot run here, and logs unavailable cases.
#include "tests/support/skip_policy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string_view>

namespace inscriber::testing {

bool UnderCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string_view(ci) == "true";
}

void RecordUnavailableCase(const std::string& reason) {
  const char* log = std::getenv("INSCRIBER_UNAVAILABLE_LOG");
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name =
      test == nullptr ? "a test" : std::string(test->test_suite_name()) + "." + test->name();
  std::cout << "unavailable here: " << name << ": " << reason << '\n';
  if (log == nullptr || *log == '\0') return;
  std::ofstream(log, std::ios::app) << name << ": " << reason << '\n';
}

}  // namespace inscriber::testing

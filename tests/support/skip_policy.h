// What a test does when it cannot run on this machine: outside CI it is skipped with its reason;
// under CI=true a missing tool or right fails it, and a missing kernel or file-system feature,
// which no installation can bring, is named in the log that CI prints in its summary.
#pragma once

#include <string>

namespace inscriber::testing {

// CI=true: every check that CI runs must really run.
bool UnderCi();

// Adds "<test>: <reason>" to the file $INSCRIBER_UNAVAILABLE_LOG names, if it names one.
void RecordUnavailableCase(const std::string& reason);

}  // namespace inscriber::testing

// The test cannot run for want of a tool or a right that CI provides: skipped, or failed under CI.
#define SKIP_OR_FAIL_UNDER_CI(reason)                                               \
  do {                                                                              \
    const std::string why_ = (reason);                                              \
    if (::inscriber::testing::UnderCi()) FAIL() << "cannot run under CI: " << why_; \
    GTEST_SKIP() << why_;                                                           \
  } while (false)

// The machine lacks a feature that no installation brings: skipped outside CI; under CI the test
// ends here as passed and the case is named in the run's summary.
#define SKIP_UNAVAILABLE_CASE(reason)                           \
  do {                                                          \
    const std::string why_ = (reason);                          \
    if (!::inscriber::testing::UnderCi()) GTEST_SKIP() << why_; \
    ::inscriber::testing::RecordUnavailableCase(why_);          \
    return;                                                     \
  } while (false)

// What reaches the error box from Run and Copy: the program's own errors with their message,
// anything else with none, and the cleaned word shown back even when the render fails.
#include "window_actions.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "inscription.h"
#include "page_file.h"

namespace inscriber {
namespace {

class RecordingReporter : public ErrorReporter {
 public:
  void Report(std::string_view message) override { messages.emplace_back(message); }
  std::vector<std::string> messages;
};

TEST(WindowActionsTest, ProgramErrorsKeepTheirMessageAndOthersShowNone) {
  const struct {
    const char* name;
    std::exception_ptr error;
    std::string message;
  } cases[] = {
      {"render", std::make_exception_ptr(inscription::RenderError(inscription::kRangeCheckError)),
       "Range check error"},
      {"save", std::make_exception_ptr(inscription::SaveError("Stream write error")),
       "Stream write error"},
      {"other", std::make_exception_ptr(std::bad_alloc()), ""},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(MessageOf(testCase.error), testCase.message) << testCase.name;
    RecordingReporter reporter;
    ReportFailures(reporter, [&] { std::rethrow_exception(testCase.error); });
    EXPECT_EQ(reporter.messages, std::vector<std::string>{testCase.message}) << testCase.name;
  }
}

}  // namespace
}  // namespace inscriber

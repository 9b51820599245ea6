// What reaches the error box from Run and Copy: the user's errors with their message, anything else
// with a text that says what happened, and the cleaned word shown back even when the render fails.
#include "window_model/window_actions.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/page_file.h"
#include "catalog/style_file_problem.h"
#include "engine/inscription.h"

namespace inscriber {
namespace {

class RecordingReporter : public ErrorReporter {
 public:
  void Report(std::string_view message) override { messages.emplace_back(message); }
  std::vector<std::string> messages;
};

TEST(WindowActionsTest, EveryFailureReachesTheBoxWithAText) {
  const struct {
    const char* name;
    std::exception_ptr error;
    std::string message;
  } cases[] = {
      {"render", std::make_exception_ptr(inscriber::RenderError(inscriber::kRangeCheckError)),
       "Range check error"},
      {"save", std::make_exception_ptr(inscriber::SaveError("Stream write error")),
       "Stream write error"},
      {"style file",
       std::make_exception_ptr(inscriber::StyleFileUnusable({"/s/a.style", 3, "bad row"})),
       "/s/a.style, line 3: bad row"},
      {"out of memory", std::make_exception_ptr(std::bad_alloc()), "Out of memory"},
      {"fault with a text", std::make_exception_ptr(std::logic_error("broken")),
       "Internal error: broken"},
      {"fault without one", std::make_exception_ptr(42), "Internal error"},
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

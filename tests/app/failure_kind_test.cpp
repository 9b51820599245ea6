// Which failures are the user's: the engine's refusal and a page not saved keep their words, memory
// running out says so, and any other fault is the program's, whatever it throws.
#include "app/failure_kind.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "app/page_file.h"
#include "engine/inscription.h"

namespace inscriber {
namespace {

TEST(FailureKindTest, SortsEveryFailure) {
  const struct {
    const char* name;
    std::exception_ptr error;
    FailureKind kind;
    std::string message;
  } cases[] = {
      {"refused word", std::make_exception_ptr(RenderError(kRangeCheckError)), FailureKind::kUsers,
       "Range check error"},
      {"page not saved", std::make_exception_ptr(SaveError("Stream write error")),
       FailureKind::kUsers, "Stream write error"},
      {"memory", std::make_exception_ptr(std::bad_alloc()), FailureKind::kOutOfMemory,
       "out of memory"},
      {"fault", std::make_exception_ptr(std::logic_error("index past the end")),
       FailureKind::kProgram, "index past the end"},
      {"not an exception", std::make_exception_ptr(42), FailureKind::kProgram, ""},
  };
  for (const auto& testCase : cases) {
    const Failure failure = FailureOf(testCase.error);
    EXPECT_EQ(failure.kind, testCase.kind) << testCase.name;
    EXPECT_EQ(failure.message, testCase.message) << testCase.name;
  }
}

}  // namespace
}  // namespace inscriber

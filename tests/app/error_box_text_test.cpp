// The full stop the error box adds to a message.
#include "app/error_box_text.h"

#include <gtest/gtest.h>

namespace inscriber {
namespace {

// Checks ErrorBoxText against a table of messages and the exact text shown for each. A letter,
// digit or slash at the end gains a stop, while an empty message or an ending that does not sort
// after the stop comes back unchanged. The Cyrillic case ends in a byte above 0x7F, which must
// still count as sorting after it.
TEST(ErrorBoxTextTest, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"Range check error", "Range check error."},
      {"Cannot create file /tmp/a/main.html", "Cannot create file /tmp/a/main.html."},
      {"Stream write error", "Stream write error."},
      {"", ""},
      {"Ends in a stop.", "Ends in a stop."},
      {"Ends in a comma,", "Ends in a comma,"},  // "," sorts before "."
      {"Ends in a space ", "Ends in a space "},
      {"Ends in a bang!", "Ends in a bang!"},
      {"Ends in a slash/", "Ends in a slash/."},  // "/" sorts after "."
      {"Ends in a digit 7", "Ends in a digit 7."},
      {"Кончается буквой я", "Кончается буквой я."},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.message);
    EXPECT_EQ(ErrorBoxText(testCase.message), testCase.shown);
  }
}

}  // namespace
}  // namespace inscriber

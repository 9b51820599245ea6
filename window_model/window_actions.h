// What Run and Copy do in either window, and how a failure reaches the user: the session does the
// work, the window only shows the cleaned word and hands errors to its error box.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "app/inscriber_session.h"

namespace inscriber {
inline namespace window_model {

// Where a window's errors go: the application's error box in the program, a record in the tests.
class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  // Shows the error's message (UTF-8); the full stop is added by the box.
  virtual void Report(std::string_view message) = 0;
};

// What the error box says for a lack of memory and for a fault of the program.
inline constexpr const char* kOutOfMemoryMessage = "Out of memory";
inline constexpr const char* kProgramFaultMessage = "Internal error";

// The message shown for an error that escaped, never empty: its own text for the user's errors (an
// empty word, a page that cannot be saved, an unusable style file), "Out of memory", or "Internal
// error" with the fault's own text when it has one.
std::string MessageOf(const std::exception_ptr& error);

// Runs an action and reports what it throws; the program goes on afterwards.
void ReportFailures(ErrorReporter& reporter, const std::function<void()>& action);

// Run: renders the word in the style of the index and shows the cleaned word through showWord,
// also when the render fails, so the user sees what was kept; failures are reported. A cell style
// is drawn in the options' ink and blank.
void RunStyle(inscriber::InscriberSession& session, ErrorReporter& reporter, std::u32string word,
              int styleIndex, const std::function<void()>& showWord,
              const inscriber::RenderOptions& options = {});

// Words longer than this are rendered away from the window's thread by a window that can, so that
// it keeps answering; shorter ones take less time than a frame and are run in place.
inline constexpr std::size_t kLongestWordRunInPlace = 2000;

// The end of a Run whose render was prepared away from the window's thread: the cleaned word is
// shown through showWord and the result handed over, failures reported, as RunStyle does.
void FinishRun(inscriber::InscriberSession& session, ErrorReporter& reporter,
               inscriber::PreparedRun prepared, const std::function<void()>& showWord);

// Copy: the rows of the style of the index on the clipboard again; failures are reported.
void CopyStyle(inscriber::InscriberSession& session, ErrorReporter& reporter, int styleIndex);

}  // namespace window_model
}  // namespace inscriber

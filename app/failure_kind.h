// Which failures are the user's: a word the engine refused, a page that could not be saved and a
// style file that turned out unusable when its glyphs were read are told to the user in their own
// words; running out of memory and the program's own faults are not.
// The windows, the page and inscribe all decide it here.
#pragma once

#include <exception>
#include <string>

namespace inscriber {
inline namespace app {

enum class FailureKind {
  kUsers,        // the word or the page: the message says what to change
  kOutOfMemory,  // the result did not fit in memory
  kProgram,      // anything else: a fault of the program
};

struct Failure {
  FailureKind kind = FailureKind::kProgram;
  std::string message;  // the user's message, "out of memory", or the fault's own text if any
};

// What the exception stands for.
Failure FailureOf(const std::exception_ptr& error);

}  // namespace app
}  // namespace inscriber

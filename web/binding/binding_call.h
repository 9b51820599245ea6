// What one call of the WebAssembly module leaves for JavaScript: a status and one result buffer
// that holds the call's output bytes or, when it failed, the error's message.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace inscriber::web {

// The status of a call as JavaScript reads it; the result buffer holds the message of a failure.
enum class CallStatus : int {
  kDone = 0,
  kInscriptionError = 1,  // the engine refused the word: "Range check error", a page not saved
  kOutOfMemory = 2,
  kFailure = 3,  // anything else
};

// The result buffer: the last call's output, or its error's message.
std::string& CallResult();

// Runs the call, which fills the result it is given, and turns the errors it throws into a status
// with the error's message as the result. Returns the status as an int for JavaScript.
int AnswerCall(const std::function<void(std::string& result)>& call);

// The word that JavaScript wrote into the word buffer: its first `length` UTF-16 code units, as
// characters (a lone surrogate stays one refused character of its own).
std::u32string WordFromBuffer(std::size_t length);

}  // namespace inscriber::web

// What one call of the WebAssembly module takes from JavaScript (a word, and a render's ink and
// blank) and leaves for it: a status and one result buffer that holds the call's output bytes or,
// when it failed, the error's message.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/style_file.h"

namespace inscriber::web {

// The status of a call as JavaScript reads it; the result buffer holds the message of a failure.
enum class CallStatus : int {
  kDone = 0,
  kInscriptionError = 1,  // the engine refused the word: "Range check error", a page not saved
  kOutOfMemory = 2,
  kFailure = 3,         // anything else
  kTooLarge = 4,        // a word or a result larger than a call takes, refused before it is made
  kRefusedOption = 5,   // an option the style has no use for: an ink for a style without one
  kBadOptionValue = 6,  // an ink or blank that is not 1 to 32 bytes of text without controls
};

// A word or a result larger than the module takes; what() says which and how large.
class TooLargeError : public std::length_error {
 public:
  using std::length_error::length_error;
};

// An option the chosen style has nothing to do with; what() names both.
class RefusedOptionError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// An option's value outside what the option takes; what() says what it takes.
class BadOptionValueError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The longest word the module takes, in UTF-16 code units: with its decoded and cleaned copies it
// stays well inside the module's memory.
inline constexpr std::size_t kLongestWord = std::size_t{1} << 24;

// The longest result handed over, in UTF-16 code units for text and in bytes for a page: the
// longest string the smallest of the browsers' limits allows (V8's, 2^29 - 24).
inline constexpr std::size_t kLongestResult = 0x1fffffe8;

// The longest ink or blank in UTF-8 bytes, as inscribe's --ink and --blank take them: a text of
// more UTF-16 code units than this is more bytes than this too.
inline constexpr std::size_t kLongestOptionText = inscriber::kMaxCellStringBytes;

// What an ink or a blank must be, for the message that refuses one.
inline const std::string kOptionTextRule = "it takes 1 to " + std::to_string(kLongestOptionText) +
                                           " bytes of UTF-8 text without control characters";

// The result buffer: the last call's output, or its error's message.
std::string& CallResult();

// Runs the call, which fills the result it is given, and turns the errors it throws into a status
// with the error's message as the result. After a failure nothing of the call is kept: the word
// buffer and the result are let go, and the result holds the message alone. Returns the status as
// an int for JavaScript. Every exported function that can fail answers through it.
int AnswerCall(const std::function<void(std::string& result)>& call);

// The word that JavaScript wrote into the word buffer: its first `length` UTF-16 code units, as
// characters (a lone surrogate stays one refused character of its own). The buffer is let go.
std::u32string WordFromBuffer(std::size_t length);

// The texts a render may be given beside its word, each in a buffer of its own.
enum class OptionText : int { kInk = 0, kBlank = 1 };

// The text JavaScript wrote into the option's buffer for this call, or nothing when it wrote none.
// The buffer is let go. A new word buffer lets go of every option buffer, so an option never
// outlives the call it was written for.
std::optional<std::u32string> TakeOptionText(OptionText which);

}  // namespace inscriber::web

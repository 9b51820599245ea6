// The result buffer, the word and option buffers and the translation of C++ errors into call
// statuses.
#include "web/binding/binding_call.h"

#include <emscripten/em_macros.h>

#include <algorithm>
#include <array>
#include <exception>
#include <new>
#include <string>

#include "app/failure_kind.h"
#include "engine/unicode_text.h"

namespace inscriber::web {

std::string& CallResult() {
  static std::string result;
  return result;
}

namespace {

std::u16string& WordBuffer() {
  static std::u16string word;
  return word;
}

constexpr std::size_t kOptionTextCount = 2;

std::array<std::optional<std::u16string>, kOptionTextCount>& OptionBuffers() {
  static std::array<std::optional<std::u16string>, kOptionTextCount> buffers;
  return buffers;
}

std::optional<std::u16string>& OptionBuffer(int which) {
  if (which < 0 || static_cast<std::size_t>(which) >= kOptionTextCount) {
    throw std::out_of_range("no option text of this number");
  }
  return OptionBuffers()[static_cast<std::size_t>(which)];
}

void ReleaseOptions() {
  for (std::optional<std::u16string>& buffer : OptionBuffers()) buffer.reset();
}

void ReleaseWord() {
  std::u16string().swap(WordBuffer());
}

int Fail(CallStatus status, const char* message) {
  ReleaseWord();
  ReleaseOptions();
  std::string().swap(CallResult());
  CallResult() = message;
  return static_cast<int>(status);
}

}  // namespace

int AnswerCall(const std::function<void(std::string& result)>& call) {
  try {
    std::string result;
    call(result);
    CallResult() = std::move(result);
    return static_cast<int>(CallStatus::kDone);
  } catch (const TooLargeError& error) {
    return Fail(CallStatus::kTooLarge, error.what());
  } catch (const RefusedOptionError& error) {
    return Fail(CallStatus::kRefusedOption, error.what());
  } catch (const BadOptionValueError& error) {
    return Fail(CallStatus::kBadOptionValue, error.what());
  } catch (...) {
    const inscriber::Failure failure = inscriber::FailureOf(std::current_exception());
    switch (failure.kind) {
      case inscriber::FailureKind::kUsers:
        return Fail(CallStatus::kInscriptionError, failure.message.c_str());
      case inscriber::FailureKind::kOutOfMemory:
        return Fail(CallStatus::kOutOfMemory, failure.message.c_str());
      case inscriber::FailureKind::kProgram:
        break;
    }
    return Fail(CallStatus::kFailure, failure.message.c_str());
  }
}

std::u32string WordFromBuffer(std::size_t length) {
  const std::u16string_view typed(WordBuffer());
  std::u32string word = inscriber::DecodeUtf16(typed.substr(0, std::min(length, typed.size())));
  ReleaseWord();
  return word;
}

std::optional<std::u32string> TakeOptionText(OptionText which) {
  std::optional<std::u16string>& buffer = OptionBuffer(static_cast<int>(which));
  std::optional<std::u32string> text;
  if (buffer) text = inscriber::DecodeUtf16(*buffer);
  buffer.reset();
  return text;
}

}  // namespace inscriber::web

extern "C" {

// Makes room for a word of `length` UTF-16 code units, which JavaScript then writes at
// inscriber_word_address() before the call that reads it. A word longer than kLongestWord is
// refused before any room is made.
EMSCRIPTEN_KEEPALIVE int inscriber_word_buffer(std::size_t length) {
  return inscriber::web::AnswerCall([length](std::string&) {
    if (length > inscriber::web::kLongestWord) {
      throw inscriber::web::TooLargeError(
          "the word is " + std::to_string(length) + " UTF-16 code units long, more than the " +
          std::to_string(inscriber::web::kLongestWord) + " a call takes");
    }
    inscriber::web::ReleaseOptions();
    inscriber::web::WordBuffer().assign(length, u'\0');
  });
}

// Makes room for an option's text of `length` UTF-16 code units (0 for the ink, 1 for the blank),
// which JavaScript then writes at inscriber_option_address(which) after the word and before the
// render. A text longer than any option takes is refused before any room is made.
EMSCRIPTEN_KEEPALIVE int inscriber_option_buffer(int which, std::size_t length) {
  return inscriber::web::AnswerCall([which, length](std::string&) {
    if (length > inscriber::web::kLongestOptionText) {
      throw inscriber::web::BadOptionValueError(
          std::string(which == 0 ? "the ink" : "the blank") + " is " + std::to_string(length) +
          " UTF-16 code units long: " + inscriber::web::kOptionTextRule);
    }
    inscriber::web::OptionBuffer(which).emplace(length, u'\0');
  });
}

EMSCRIPTEN_KEEPALIVE char16_t* inscriber_option_address(int which) {
  auto& buffers = inscriber::web::OptionBuffers();
  if (which < 0 || static_cast<std::size_t>(which) >= buffers.size()) return nullptr;
  auto& buffer = buffers[static_cast<std::size_t>(which)];
  return buffer ? buffer->data() : nullptr;
}

EMSCRIPTEN_KEEPALIVE char16_t* inscriber_word_address() {
  return inscriber::web::WordBuffer().data();
}

EMSCRIPTEN_KEEPALIVE const char* inscriber_result_data() {
  return inscriber::web::CallResult().data();
}

EMSCRIPTEN_KEEPALIVE std::size_t inscriber_result_size() {
  return inscriber::web::CallResult().size();
}

// Lets go of a large result once JavaScript has copied it.
EMSCRIPTEN_KEEPALIVE void inscriber_result_release() {
  std::string().swap(inscriber::web::CallResult());
}
}

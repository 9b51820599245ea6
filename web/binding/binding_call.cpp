// The result buffer, the word buffer and the translation of C++ errors into call statuses.
#include "binding_call.h"

#include <emscripten/em_macros.h>

#include <algorithm>
#include <exception>
#include <new>
#include <string>

#include "inscription.h"
#include "page_file.h"
#include "unicode_text.h"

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

void ReleaseWord() {
  std::u16string().swap(WordBuffer());
}

int Fail(CallStatus status, const char* message) {
  ReleaseWord();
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
  } catch (const inscription::RenderError& error) {
    return Fail(CallStatus::kInscriptionError, error.what());
  } catch (const inscription::SaveError& error) {
    return Fail(CallStatus::kInscriptionError, error.what());
  } catch (const TooLargeError& error) {
    return Fail(CallStatus::kTooLarge, error.what());
  } catch (const std::bad_alloc&) {
    return Fail(CallStatus::kOutOfMemory, "out of memory");
  } catch (const std::exception& error) {
    return Fail(CallStatus::kFailure, error.what());
  }
}

std::u32string WordFromBuffer(std::size_t length) {
  const std::u16string_view typed(WordBuffer());
  std::u32string word = inscription::DecodeUtf16(typed.substr(0, std::min(length, typed.size())));
  ReleaseWord();
  return word;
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
    inscriber::web::WordBuffer().assign(length, u'\0');
  });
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

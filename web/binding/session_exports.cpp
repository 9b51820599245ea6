// The module's functions for the page: the window's session (start-up, Run, Copy) in an in-memory
// folder, with the page it shows and the text it copies kept for JavaScript to collect.
#include <emscripten/em_macros.h>

#include <cstddef>
#include <optional>
#include <string>

#include "binding_call.h"
#include "collected_output.h"
#include "error_box_text.h"
#include "inscriber_session.h"
#include "preview_page.h"
#include "result_handover.h"
#include "unicode_text.h"

namespace {

using namespace inscription;
using inscriber::web::AnswerCall;
using inscriber::web::CollectedClipboard;
using inscriber::web::CollectedPageView;

// The folder of the module's in-memory file system where the session saves main.html.
constexpr const char* kPageFolder = "/tmp";

struct PageSession {
  CollectedPageView view;
  CollectedClipboard clipboard;
  ResultHandover handover{kPageFolder, view, clipboard};
  InscriberSession session{handover};
};

PageSession& Session() {
  static PageSession pageSession;
  return pageSession;
}

// Moves what was kept into the result; returns whether there was anything.
int Collect(std::optional<std::string>& kept) {
  const bool present = kept.has_value();
  const int status = AnswerCall([&](std::string& result) {
    if (kept) result = std::move(*kept);
  });
  kept.reset();
  return status == 0 && present ? 1 : 0;
}

}  // namespace

extern "C" {

// Turns the message of a failed call into the text of the window's error box.
EMSCRIPTEN_KEEPALIVE int inscriber_error_box_text() {
  return AnswerCall(
      [](std::string& result) { result = ErrorBoxText(inscriber::web::CallResult()); });
}

// Start-up: the sample page and the sample rows.
EMSCRIPTEN_KEEPALIVE int inscriber_session_start() {
  return AnswerCall([](std::string&) { Session().session.Start(); });
}

// The word box's text, from the word buffer.
EMSCRIPTEN_KEEPALIVE int inscriber_session_set_word(std::size_t wordLength) {
  return AnswerCall(
      [&](std::string&) { Session().session.SetWord(inscriber::web::WordFromBuffer(wordLength)); });
}

// The word as the session holds it (cleaned after Run), UTF-8.
EMSCRIPTEN_KEEPALIVE int inscriber_session_word() {
  return AnswerCall([](std::string& result) { result = EncodeUtf8(Session().session.Word()); });
}

EMSCRIPTEN_KEEPALIVE int inscriber_session_run(int styleIndex) {
  return AnswerCall([&](std::string&) { Session().session.Run(styleIndex); });
}

EMSCRIPTEN_KEEPALIVE int inscriber_session_copy(int styleIndex) {
  return AnswerCall([&](std::string&) { Session().session.Copy(styleIndex); });
}

// 1 and the bytes of main.html in the result when a page was shown since the last collection.
EMSCRIPTEN_KEEPALIVE int inscriber_session_take_page() {
  return Collect(Session().view.shown);
}

// The page of the last result with every row cut to its first `columns` characters: what the
// preview shows of a page too long for a browser to lay out at once.
EMSCRIPTEN_KEEPALIVE int inscriber_session_page_beginning(std::size_t columns) {
  return AnswerCall([columns](std::string& result) {
    const InscriberSession& session = Session().session;
    result = PreviewPageBytes(EncodeUtf8(session.Word()),
                              ShownRowPrefixes(session.ResultRows(), columns));
  });
}

// 1 and the clipboard text (UTF-8) in the result when text was copied since the last collection.
EMSCRIPTEN_KEEPALIVE int inscriber_session_take_clipboard() {
  return Collect(Session().clipboard.copied);
}
}

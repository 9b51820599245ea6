// The module's functions for the page: the window's session (start-up, Run, Copy) in an in-memory
// folder, with the page it shows and the text it copies kept for JavaScript to collect.
#include <emscripten/em_macros.h>

#include <cstddef>
#include <optional>
#include <string>

#include "app/error_box_text.h"
#include "app/inscriber_session.h"
#include "app/preview_page.h"
#include "app/result_handover.h"
#include "engine/unicode_text.h"
#include "web/binding/binding_call.h"
#include "web/binding/collected_output.h"
#include "window_model/reading_font_choice.h"

namespace {

using namespace inscriber;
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
  inscriber::ReadingFontChoice readingFont;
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

// Run, in the ink and blank the reading-font choice gives the style; the status is judged on the
// word from then on, also when the render fails.
EMSCRIPTEN_KEEPALIVE int inscriber_session_run(int styleIndex) {
  return AnswerCall([&](std::string&) {
    PageSession& page = Session();
    const RenderOptions options =
        page.readingFont.RunOptions(page.session.StyleList(), styleIndex, page.session.Word());
    try {
      page.session.Run(styleIndex, options);
    } catch (...) {
      page.readingFont.JudgeWord(page.session.Word());
      throw;
    }
    page.readingFont.JudgeWord(page.session.Word());
  });
}

// The reading-font choice's item, 0 for "любой".
EMSCRIPTEN_KEEPALIVE void inscriber_session_choose_reading_font(int item) {
  Session().readingFont.Choose(item);
}

// The status line for the style of the index, UTF-8.
EMSCRIPTEN_KEEPALIVE int inscriber_session_shape_status(int styleIndex) {
  return AnswerCall([&](std::string& result) {
    const PageSession& page = Session();
    result = page.readingFont.Status(page.session.StyleList(), styleIndex);
  });
}

// The gallery's note under the style of the index for the word in the word buffer and the item of
// the reading-font choice, UTF-8.
EMSCRIPTEN_KEEPALIVE int inscriber_shape_note(std::size_t wordLength, int styleIndex, int item) {
  return AnswerCall([&](std::string& result) {
    const auto styles = Session().session.StyleList();
    if (styleIndex < 0 || static_cast<std::size_t>(styleIndex) >= styles.size()) return;
    result = inscriber::ShapeNoteText(styles[static_cast<std::size_t>(styleIndex)], item,
                                      inscriber::web::WordFromBuffer(wordLength));
  });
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

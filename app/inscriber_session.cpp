// Run, Copy and start-up over the session's line lists.
#include "app/inscriber_session.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/page_file.h"
#include "app/preview_page.h"
#include "engine/inscription.h"
#include "engine/old_style_font.h"
#include "engine/standard_font.h"
#include "engine/unicode_text.h"

namespace inscriber {
// Carries a word from cleaning through rendering and saving to the window's handover. PrepareRun
// reads only the style list and packs rows, page bytes and any exception into a PreparedRun;
// SavePreparedPage may then save it, and FinishRun alone stores the outcome in the session and
// shows it. Run is PrepareRun followed directly by FinishRun, which then does the saving itself.
// Copy later reads the rows that FinishRun or Start left behind.
inline namespace app {
namespace {

const std::array<std::string, 7> kSampleRows = {
    "lllllllllllllll",
    "lll```lll",
    "lll```lll`lllllllll``lll```lll`lll```lll``lllllllll``lllllllll",
    "lll```lll`lll``lll`lll``llllll`llllll`llllll`lll```lll`lll``lll",
    "lll```lll`lllllllll``lll`lll`lll`lllllllllllllll`lllllllllllllll`lllllllll",
    "lll```lll`lll````llllll``lll`lll`lll`lll`lll`````lll",
    "lll```lll`lll````lll```lll`lll```lll``llllllllllll`lll",
};

// A render that stops on an empty word leaves the classic styles' row lists holding empty rows,
// as many as the style draws; any other style's list is left empty.
std::size_t RowCountOf(const Style& style) {
  if (style.seed == SeedStyle::kStandard) return kStandardRowCount;
  if (style.seed == SeedStyle::kOld) return kOldStyleRowCount;
  return 0;
}

// Where the list holds the Old style. The seed's two styles are found by what they are, not by
// their place; a list without both is refused.
std::size_t OldStyleIndexOf(const std::vector<Style>& styles) {
  // Gives the first style with that seed, or end(). With the Old style fourth in the list, the
  // function returns 3.
  const auto seedOf = [&styles](SeedStyle seed) {
    return std::find_if(styles.begin(), styles.end(),
                        [seed](const Style& style) { return style.seed == seed; });
  };
  const auto old = seedOf(SeedStyle::kOld);
  if (seedOf(SeedStyle::kStandard) == styles.end() || old == styles.end()) {
    throw std::invalid_argument("the style list holds the Standard and Old styles");
  }
  return static_cast<std::size_t>(old - styles.begin());
}

}  // namespace

// oldStyleIndex_ is computed from the member styles_, since the parameter has been moved from by
// then. This relies on styles_ being declared before oldStyleIndex_ and lastRows_, as members are
// initialised in order of declaration.
InscriberSession::InscriberSession(ResultHandover& handover, std::vector<Style> styles)
    : handover_(handover),
      styles_(std::move(styles)),
      oldStyleIndex_(OldStyleIndexOf(styles_)),
      word_(U"Пример"),
      lastRows_(styles_.size()) {}

InscriberSession::InscriberSession(ResultHandover& handover)
    : InscriberSession(handover, {BuiltInStyles().begin(), BuiltInStyles().end()}) {}

std::span<const std::string> InscriberSession::SampleRows() {
  return kSampleRows;
}

void InscriberSession::Start() {
  resultRows_.assign(kSampleRows.begin(), kSampleRows.end());
  handover_.ShowSample(EncodeUtf8(word_), resultRows_);
}

// The sign is tested before the cast, so kNoStyle (-1) is refused without being turned into a huge
// unsigned index.
bool InscriberSession::IsStyleIndex(int styleIndex) const {
  return styleIndex >= 0 && static_cast<std::size_t>(styleIndex) < styles_.size();
}

void InscriberSession::Run(int styleIndex, const RenderOptions& options) {
  if (auto prepared = PrepareRun(word_, styleIndex, options)) FinishRun(std::move(*prepared));
}

std::optional<PreparedRun> InscriberSession::PrepareRun(std::u32string_view word, int styleIndex,
                                                        const RenderOptions& options) const {
  if (!IsStyleIndex(styleIndex)) return std::nullopt;
  PreparedRun prepared;
  prepared.styleIndex = static_cast<std::size_t>(styleIndex);
  const Style& style = styles_[prepared.styleIndex];
  // Cleaned outside the try block, so cleanedWord is already set when the render fails and
  // FinishRun can still store it.
  AdmittedWord cleaned = AdmitLetters(word, style.admits);
  prepared.cleanedWord = cleaned.text;
  prepared.lettering =
      style.drawing->DrawsLines() ? PageLettering::kBoxDrawing : PageLettering::kTahomaRows;
  // Whatever is thrown here is kept in the result instead of leaving the calling thread; FinishRun
  // throws it again.
  try {
    prepared.inscription = Render(style, cleaned, options);
    prepared.pageBytes = PreviewPageBytes(EncodeUtf8(cleaned.text), prepared.inscription.pageRows);
    prepared.clipboardText = ClipboardText(prepared.inscription.ClipboardLines());
  } catch (...) {
    prepared.failure = std::current_exception();
  }
  return prepared;
}

void InscriberSession::SavePreparedPage(PreparedRun& prepared) const {
  if (prepared.failure) return;
  try {
    handover_.SavePage(prepared.pageBytes);
    prepared.pageSaved = true;
  } catch (const SaveError&) {
    // pageSaved stays false beside the kept error. Anything other than a SaveError passes on to
    // the caller.
    prepared.saveFailure = std::current_exception();
  }
}

// The session is updated before anything is thrown, so the word and rows already belong to this
// run when the caller sees an error.
void InscriberSession::FinishRun(PreparedRun prepared) {
  const std::size_t index = prepared.styleIndex;
  word_ = std::move(prepared.cleanedWord);
  if (prepared.failure) {
    const std::vector<std::string> emptyRows(RowCountOf(styles_[index]));
    resultRows_ = emptyRows;
    // The Standard style's slot in lastRows_ is left unused, because Copy takes resultRows_ for
    // that style.
    if (styles_[index].seed != SeedStyle::kStandard) lastRows_[index] = emptyRows;
    std::rethrow_exception(prepared.failure);
  }
  Inscription& result = prepared.inscription;
  resultRows_ = std::move(result.pageRows);
  if (styles_[index].seed != SeedStyle::kStandard) {
    // Styles without separate character rows copy the page rows, which by now have moved from
    // result into resultRows_.
    lastRows_[index] = result.characterRows ? std::move(*result.characterRows) : resultRows_;
  }
  // A save that already failed is reported rather than tried again, and the result is not shown.
  if (prepared.saveFailure) std::rethrow_exception(prepared.saveFailure);
  // Reached with pageSaved false when SavePreparedPage was not called, as in Run. A SaveError from
  // here leaves before the result is shown.
  if (!prepared.pageSaved) handover_.SavePage(prepared.pageBytes);
  handover_.ShowSavedResult(prepared.clipboardText, prepared.lettering);
}

void InscriberSession::Copy(int styleIndex) {
  if (!IsStyleIndex(styleIndex)) return;
  const auto index = static_cast<std::size_t>(styleIndex);
  // After an Old run, copying with the Standard index therefore gives the page rows of that Old
  // run.
  handover_.CopyLines(styles_[index].seed == SeedStyle::kStandard ? resultRows_ : lastRows_[index]);
}

}  // namespace app
}  // namespace inscriber

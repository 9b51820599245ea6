// Run, Copy and start-up over the session's line lists.
#include "inscriber_session.h"

#include <array>

#include "inscription.h"
#include "old_style_font.h"
#include "standard_font.h"
#include "styles.h"
#include "unicode_text.h"

namespace inscription {
namespace {

// Keeps the word and two row lists between calls, so that Copy can hand over stored rows without
// rendering. Run checks the index, and RunStyle then cleans the word, blanks the rows, renders,
// stores and shows. The Old-style rows outlast a run in another style, while the result rows are
// replaced by each run that gets past the index check.
constexpr std::size_t kStandardStyle = 0;
constexpr std::size_t kOldStyle = 1;

const std::array<std::string, 7> kSampleRows = {
    "lllllllllllllll",
    "lll```lll",
    "lll```lll`lllllllll``lll```lll`lll```lll``lllllllll``lllllllll",
    "lll```lll`lll``lll`lll``llllll`llllll`llllll`lll```lll`lll``lll",
    "lll```lll`lllllllll``lll`lll`lll`lllllllllllllll`lllllllllllllll`lllllllll",
    "lll```lll`lll````llllll``lll`lll`lll`lll`lll`````lll",
    "lll```lll`lll````lll```lll`lll```lll``llllllllllll`lll",
};

// A render that stops on an empty word leaves its row lists holding empty rows, as many as the
// style draws.
std::size_t RowCountOf(std::size_t styleIndex) {
  return styleIndex == kOldStyle ? kOldStyleRowCount : kStandardRowCount;
}

bool IsStyleIndex(int styleIndex) {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  return styleIndex >= 0 && static_cast<std::size_t>(styleIndex) < Styles().size();
}

}  // namespace

InscriberSession::InscriberSession(ResultHandover& handover)
    : handover_(handover), word_(U"Пример") {}

std::span<const std::string> InscriberSession::SampleRows() {
  return kSampleRows;
}

void InscriberSession::Start() {
  resultRows_.assign(kSampleRows.begin(), kSampleRows.end());
  handover_.ShowSample(EncodeUtf8(word_), resultRows_);
}

void InscriberSession::Run(int styleIndex) {
  if (IsStyleIndex(styleIndex)) RunStyle(static_cast<std::size_t>(styleIndex));
}

void InscriberSession::Copy(int styleIndex) {
  if (styleIndex == static_cast<int>(kStandardStyle)) handover_.CopyLines(resultRows_);
  // Before the first Old-style run this list is empty, and CopyLines then does nothing.
  if (styleIndex == static_cast<int>(kOldStyle)) handover_.CopyLines(oldStyleRows_);
}

void InscriberSession::RunStyle(std::size_t styleIndex) {
  const Style& style = Styles()[styleIndex];
  AdmittedWord cleaned = AdmitLetters(word_, style.admits);
  // Stored before the render, so that the cleaned word remains if Render throws.
  word_ = std::move(cleaned.text);

  const std::vector<std::string> emptyRows(RowCountOf(styleIndex));
  resultRows_ = emptyRows;
  // Only an Old-style run blanks these rows; other styles leave the last ones ready for Copy.
  if (styleIndex == kOldStyle) oldStyleRows_ = emptyRows;

  Inscription result = Render(style, {word_, std::move(cleaned.codes)});
  resultRows_ = std::move(result.pageRows);
  if (result.characterRows) oldStyleRows_ = std::move(*result.characterRows);

  const PageLettering lettering =
      styleIndex == kOldStyle ? PageLettering::kBoxDrawing : PageLettering::kTahomaRows;
  // An Old-style result shows its page rows but copies its box-drawing rows; the other styles use
  // the same rows for both.
  handover_.ShowResult(EncodeUtf8(word_), resultRows_,
                       styleIndex == kOldStyle ? oldStyleRows_ : resultRows_, lettering);
}

}  // namespace inscription

// The result of rendering a word: the rows for the preview page and the lines for the clipboard.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace inscriber {
inline namespace engine {

struct Inscription {
  // Rows as they go onto the page, top row first, UTF-8.
  std::vector<std::string> pageRows;
  // Rows as they go onto the clipboard, when they differ from the page rows (the Old style writes
  // character references onto the page and the characters themselves onto the clipboard).
  std::optional<std::vector<std::string>> characterRows;

  const std::vector<std::string>& ClipboardLines() const {
    return characterRows ? *characterRows : pageRows;
  }
};

// Receives the rows of a render one at a time, top row first: the row as it goes onto the page and
// the same row as it goes onto the clipboard. The views are valid only during the call.
using RowSink = std::function<void(std::string_view pageRow, std::string_view clipboardRow)>;

// The size of a render's rows, worked out from the word without making them: how many rows there
// are and their summed lengths in UTF-16 code units, as they go onto the page and the clipboard.
struct RowsMeasure {
  std::size_t rowCount = 0;
  std::size_t pageUnits = 0;
  std::size_t clipboardUnits = 0;
};

// A render that cannot go on; what() is the message the user is shown.
class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The message of a word that is empty once its refused characters are removed.
inline constexpr const char* kRangeCheckError = "Range check error";

}  // namespace engine
}  // namespace inscriber

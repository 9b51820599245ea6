// What a style does with a cleaned word: which characters it admits, how it draws their rows and
// how long those rows are.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/inscription.h"

namespace inscriber {
inline namespace engine {

// The user's choice of what an ink cell and a blank cell become (1 to 32 bytes of text each);
// unset keeps the style's own.
struct RenderOptions {
  std::optional<std::string> ink;
  std::optional<std::string> blank;
  // Only the clipboard rows are wanted: a drawing whose page rows cost work of their own (the Old
  // style's references) may then hand over empty page rows.
  bool clipboardRowsOnly = false;
};

// A streamed row is handed over in parts of about this many bytes: large enough that writing them
// costs little, small enough to stay in the cache while they are made.
inline constexpr std::size_t kRowPartBytes = std::size_t{1} << 16;

// Receives the clipboard rows of a render in parts, in order: a row may come in several parts, the
// last of them with `rowEnds` set. The view is valid only during the call.
using RowPartSink = std::function<void(std::string_view part, bool rowEnds)>;

class StyleDrawing {
 public:
  virtual ~StyleDrawing() = default;

  virtual bool Admits(char32_t character) const = 0;

  // Hands over the rows of a cleaned word (only admitted characters, at least one), top row first,
  // as they go onto the page and onto the clipboard. Throws RenderError for an empty word.
  virtual void RenderRows(std::u32string_view cleanedWord, const RenderOptions& options,
                          const RowSink& sink) const = 0;

  // The clipboard rows of the same render, in parts, so that a long row need never be held whole;
  // by default each row is one part, as RenderRows makes it.
  virtual void StreamClipboardRows(std::u32string_view cleanedWord, const RenderOptions& options,
                                   const RowPartSink& sink) const;
  // The size of those rows, worked out from the glyphs without making the rows, in time linear in
  // the word: exactly what RenderRows hands over. Throws RenderError for an empty word.
  virtual RowsMeasure MeasureRows(std::u32string_view cleanedWord,
                                  const RenderOptions& options) const = 0;

  // Whether --ink and --blank mean anything to this drawing.
  virtual bool TakesInk() const { return false; }
  virtual bool TakesBlank() const { return false; }

  // Whether the rows are lines of box-drawing characters rather than cells of text, so that a
  // preview can letter them as a browser letters such lines.
  virtual bool DrawsLines() const { return false; }

  // The style's own ink, what an ink cell becomes without --ink; empty when it draws no cells.
  virtual std::string_view OwnInk() const { return {}; }
  // The style's own blank, what a blank cell becomes without --blank; empty when it takes none.
  virtual std::string_view OwnBlank() const { return {}; }
};

}  // namespace engine
}  // namespace inscriber

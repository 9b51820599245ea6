// The window's working data without the window: the word, the style list, the last result rows,
// the last rows of every other style, and what Run and Copy do for a style index.
#pragma once

#include <exception>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/result_handover.h"
#include "catalog/styles.h"

namespace inscriber {
inline namespace app {

// The part of a Run that needs neither the window nor the session: the word cleaned in the style,
// its rows and the bytes of its page, or the failure of the render. Made on any thread.
struct PreparedRun {
  std::size_t styleIndex = 0;
  std::u32string cleanedWord;
  Inscription inscription;
  std::string pageBytes;
  std::string clipboardText;  // the clipboard lines as the clipboard takes them
  PageLettering lettering = PageLettering::kTahomaRows;
  std::exception_ptr failure;  // RenderError for a word left empty, or what else the render threw
  bool pageSaved = false;      // SavePreparedPage saved it
  std::exception_ptr saveFailure;  // the SaveError of SavePreparedPage
};

class InscriberSession {
 public:
  // The style index of a list with no item selected.
  static constexpr int kNoStyle = -1;

  // Starts with the sample word "Пример"; nothing is shown until Start(). The styles are the
  // window's list, which holds the Standard and Old styles.
  InscriberSession(ResultHandover& handover, std::vector<Style> styles);
  // Over every built-in style.
  explicit InscriberSession(ResultHandover& handover);

  const std::u32string& Word() const { return word_; }
  void SetWord(std::u32string word) { word_ = std::move(word); }
  std::span<const Style> StyleList() const { return styles_; }

  // Start-up: the seven fixed sample rows become the result rows and are shown as a page titled
  // with the word as it stands (not cleaned). Throws SaveError when the page cannot be saved.
  void Start();

  // Run: cleans the word in the style of the index (the word then holds the cleaned text, even when
  // the render fails) and hands the result over. Throws RenderError for a word left empty and
  // SaveError for a page that cannot be saved. Any other index does nothing. A cell style is drawn
  // in the options' ink and blank where they give one.
  void Run(int styleIndex, const RenderOptions& options = {});

  // Run in two steps, for a window that renders away from its own thread: PrepareRun is Run's
  // render and page building for the given word, safe on any thread while the session lives (it
  // reads only the style list, which never changes); FinishRun does the rest on the window's
  // thread and throws what Run throws. PrepareRun gives nothing for an index that is not a style.
  std::optional<PreparedRun> PrepareRun(std::u32string_view word, int styleIndex,
                                        const RenderOptions& options = {}) const;
  // Saves a prepared page, on any thread, so that FinishRun only shows it and copies its lines; a
  // failure is kept for FinishRun to throw. Prepared runs must be saved one at a time, in order.
  void SavePreparedPage(PreparedRun& prepared) const;
  void FinishRun(PreparedRun prepared);

  // Copy: the result rows for the Standard style; for any other style the rows of its own last
  // Run, nothing before one. It follows the index given, not the style of the last render.
  void Copy(int styleIndex);

  // The rows of the renderer that ran last (or the sample), as they go onto the page.
  const std::vector<std::string>& ResultRows() const { return resultRows_; }
  // The rows of the last Old-style render in box-drawing characters.
  const std::vector<std::string>& OldStyleRows() const { return lastRows_[oldStyleIndex_]; }

  // The Standard rows of "Пример", fixed in the program so that start-up needs no render.
  static std::span<const std::string> SampleRows();

 private:
  bool IsStyleIndex(int styleIndex) const;

  ResultHandover& handover_;
  std::vector<Style> styles_;
  std::size_t oldStyleIndex_;  // where styles_ holds the Old style
  std::u32string word_;
  std::vector<std::string> resultRows_;
  // The clipboard rows of every style's last Run, by style index.
  std::vector<std::vector<std::string>> lastRows_;
};

}  // namespace app
}  // namespace inscriber

// The window's working data without the window: the word, the last result rows, the last Old-style
// rows, and what Run and Copy do for a style index.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "result_handover.h"

namespace inscription {

class InscriberSession {
 public:
  // The style index of a list with no item selected.
  static constexpr int kNoStyle = -1;

  // Starts with the sample word "Пример"; nothing is shown until Start().
  explicit InscriberSession(ResultHandover& handover);

  const std::u32string& Word() const { return word_; }
  void SetWord(std::u32string word) { word_ = std::move(word); }

  // Start-up: the seven fixed sample rows become the result rows and are shown as a page titled
  // with the word as it stands (not cleaned). Throws SaveError when the page cannot be saved.
  void Start();

  // Run: cleans the word in the style of the index (the word then holds the cleaned text, even when
  // the render fails) and hands the result over. Throws RenderError for a word left empty and
  // SaveError for a page that cannot be saved. Any other index does nothing.
  void Run(int styleIndex);

  // Copy: the result rows for index 0, the last Old-style rows for index 1, nothing otherwise. It
  // follows the index given, not the style of the last render.
  void Copy(int styleIndex);

  // The rows of the renderer that ran last (or the sample), as they go onto the page.
  const std::vector<std::string>& ResultRows() const { return resultRows_; }
  // The rows of the last Old-style render in box-drawing characters.
  const std::vector<std::string>& OldStyleRows() const { return oldStyleRows_; }

  // The Standard rows of "Пример", fixed in the program so that start-up needs no render.
  static std::span<const std::string> SampleRows();

 private:
  void RunStyle(std::size_t styleIndex);

  ResultHandover& handover_;
  std::u32string word_;
  std::vector<std::string> resultRows_;
  std::vector<std::string> oldStyleRows_;
};

}  // namespace inscription

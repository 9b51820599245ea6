// Hands a result over to the page file, the page view and the clipboard, in the order the window
// needs, with later steps skipped once one of them fails.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace inscriber {
inline namespace app {

// How the page's rows are lettered, so that the view can choose the font settings that draw them
// as the site does.
enum class PageLettering { kTahomaRows, kBoxDrawing };

// Shows the saved page file; called again with the same path after the file was rewritten.
class PageView {
 public:
  virtual ~PageView() = default;
  virtual void ShowPage(const std::filesystem::path& page, PageLettering lettering) = 0;
};

// Takes the clipboard text (UTF-8, every line ended by CR LF) as Unicode text.
class ClipboardSink {
 public:
  virtual ~ClipboardSink() = default;
  virtual void PutText(std::string_view text) = 0;
};

class ResultHandover {
 public:
  // The page is saved as main.html in the given folder.
  ResultHandover(std::filesystem::path folder, PageView& view, ClipboardSink& clipboard);

  // The end of every render: build the page, save it, show it, then copy the clipboard lines.
  // Throws SaveError from the save step; the view and the clipboard then keep what they had.
  void ShowResult(std::string_view title, std::span<const std::string> pageRows,
                  std::span<const std::string> clipboardLines, PageLettering lettering);

  // The start-up sample: the rows reach the clipboard before the page is saved and shown, so a
  // page that cannot be saved still leaves the sample on the clipboard.
  void ShowSample(std::string_view title, std::span<const std::string> rows);

  // A render's result in two steps, for a window that saves away from its own thread: the page
  // saved (any thread; throws SaveError), then shown and its lines copied.
  void SavePage(std::string_view pageBytes) const;
  // The clipboard text is ClipboardText of the lines, made beforehand; empty leaves the clipboard.
  void ShowSavedResult(std::string_view clipboardText, PageLettering lettering);

  // Copy: the lines on the clipboard again, nothing else. No lines leave the clipboard as the user
  // had it: an empty text would only wipe it.
  void CopyLines(std::span<const std::string> lines);

  std::filesystem::path PagePath() const;

 private:
  void PutOnClipboard(std::string_view text);

  std::filesystem::path folder_;
  PageView& view_;
  ClipboardSink& clipboard_;
};

}  // namespace app
}  // namespace inscriber

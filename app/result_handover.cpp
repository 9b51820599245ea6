// The hand-over of a result: page file first, then the view, then the clipboard.
#include "app/result_handover.h"

#include <utility>

#include "app/page_file.h"
#include "app/preview_page.h"

namespace inscriber {
inline namespace app {

ResultHandover::ResultHandover(std::filesystem::path folder, PageView& view,
                               ClipboardSink& clipboard)
    : folder_(std::move(folder)), view_(view), clipboard_(clipboard) {}

void ResultHandover::ShowResult(std::string_view title, std::span<const std::string> pageRows,
                                std::span<const std::string> clipboardLines,
                                PageLettering lettering) {
  SavePage(PreviewPageBytes(title, pageRows));
  ShowSavedResult(ClipboardText(clipboardLines), lettering);
}

void ResultHandover::SavePage(std::string_view pageBytes) const {
  SavePreviewPage(folder_, pageBytes);
}

void ResultHandover::ShowSavedResult(std::string_view clipboardText, PageLettering lettering) {
  view_.ShowPage(PagePath(), lettering);
  PutOnClipboard(clipboardText);
}

void ResultHandover::ShowSample(std::string_view title, std::span<const std::string> rows) {
  CopyLines(rows);
  SavePage(PreviewPageBytes(title, rows));
  view_.ShowPage(PagePath(), PageLettering::kTahomaRows);
}

void ResultHandover::CopyLines(std::span<const std::string> lines) {
  PutOnClipboard(ClipboardText(lines));
}

void ResultHandover::PutOnClipboard(std::string_view text) {
  // No lines make no text, which would only wipe what the user had copied.
  if (!text.empty()) clipboard_.PutText(text);
}

std::filesystem::path ResultHandover::PagePath() const {
  return PreviewPagePath(folder_);
}

}  // namespace app
}  // namespace inscriber

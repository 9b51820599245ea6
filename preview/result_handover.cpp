// The hand-over of a result: page file first, then the view, then the clipboard.
#include "result_handover.h"

#include <utility>

#include "page_file.h"
#include "preview_page.h"

namespace inscription {

// Passes a result to the page file, the view and the clipboard in a fixed order. ShowResult makes
// the page bytes and goes through ShowPreparedResult, which saves before it shows, so a SaveError
// leaves the view and clipboard untouched. The view and clipboard are held by reference and must
// outlive this object.
ResultHandover::ResultHandover(std::filesystem::path folder, PageView& view,
                               ClipboardSink& clipboard)
    : folder_(std::move(folder)), view_(view), clipboard_(clipboard) {}

void ResultHandover::ShowResult(std::string_view title, std::span<const std::string> pageRows,
                                std::span<const std::string> clipboardLines,
                                PageLettering lettering) {
  ShowPreparedResult(PreviewPageBytes(title, pageRows), clipboardLines, lettering);
}

void ResultHandover::ShowPreparedResult(std::string_view pageBytes,
                                        std::span<const std::string> clipboardLines,
                                        PageLettering lettering) {
  SavePage(pageBytes);
  ShowSavedResult(clipboardLines, lettering);
}

void ResultHandover::SavePage(std::string_view pageBytes) const {
  SavePreviewPage(folder_, pageBytes);
}

void ResultHandover::ShowSavedResult(std::span<const std::string> clipboardLines,
                                     PageLettering lettering) {
  view_.ShowPage(PagePath(), lettering);
  CopyLines(clipboardLines);
}

// Copies first, unlike ShowResult: the sample rows reach the clipboard even when saving the page
// throws.
void ResultHandover::ShowSample(std::string_view title, std::span<const std::string> rows) {
  CopyLines(rows);
  SavePage(PreviewPageBytes(title, rows));
  view_.ShowPage(PagePath(), PageLettering::kTahomaRows);
}

void ResultHandover::CopyLines(std::span<const std::string> lines) {
  // An empty list leaves the clipboard's present contents alone.
  if (lines.empty()) return;
  clipboard_.PutText(ClipboardText(lines));
}

std::filesystem::path ResultHandover::PagePath() const {
  // Uses the same function as SavePreviewPage, so the view is given the very path that was saved.
  return PreviewPagePath(folder_);
}

}  // namespace inscription

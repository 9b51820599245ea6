// The preview page view: a QTextBrowser set up to draw main.html as a browser does (no frame, no
// margin, rows never wrapped, the site's fonts with the hinting each style needs). A page too long
// to lay out whole at once is drawn instead by a view that lays out only the part in sight.
#pragma once

#include <QTextBrowser>
#include <QThreadPool>
#include <cstdint>

#include "app/result_handover.h"

namespace inscriber {
inline namespace qt {

class LongRowsView;

class PreviewView : public QTextBrowser, public inscriber::PageView {
  Q_OBJECT

 public:
  explicit PreviewView(QWidget* parent);
  ~PreviewView() override;

  // Shows the page file, reading it again when it is already the page shown.
  void ShowPage(const std::filesystem::path& page, inscriber::PageLettering lettering) override;

  // Pages larger than this many bytes are laid out on a worker thread and drawn row by row, only
  // the part in sight.
  void SetLongestLaidOutPage(std::uintmax_t bytes);

  // Waits until the rows of a long page are laid out; they are shown once the window's events are
  // processed. False when the time ran out.
  bool WaitForLongRows(int milliseconds);
  static constexpr std::uintmax_t kLongestLaidOutPage = 128 * 1024;

 private:
  void ApplyFontProfile(inscriber::PageLettering lettering);
  void ShowLongRows(const std::filesystem::path& page, inscriber::PageLettering lettering);
  void ShowLongRowsView(bool shown);

  LongRowsView* longRows_ = nullptr;
  QThreadPool layingOut_;
  unsigned long pagesAsked_ = 0;
  std::uintmax_t longestLaidOutPage_ = kLongestLaidOutPage;
};

}  // namespace qt
}  // namespace inscriber

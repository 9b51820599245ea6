// The preview page view: a QTextBrowser set up to draw main.html as a browser does (no frame, no
// margin, rows never wrapped, the site's fonts with the hinting each style needs).
#pragma once

#include <QTextBrowser>

#include "result_handover.h"

namespace inscriber {

class PreviewView : public QTextBrowser, public inscription::PageView {
  Q_OBJECT

 public:
  explicit PreviewView(QWidget* parent);

  // Shows the page file, reading it again when it is already the page shown.
  void ShowPage(const std::filesystem::path& page, inscription::PageLettering lettering) override;

 private:
  void ApplyFontProfile(inscription::PageLettering lettering);
};

}  // namespace inscriber

// The font profiles of the preview page and the loading of the page file, whole into the text
// document or, when it is long, row by row into the view that draws only what is in sight.
#include "window_qt/preview_view.h"

#include <QTextDocument>
#include <QThreadPool>
#include <QUrl>
#include <algorithm>
#include <fstream>
#include <memory>
#include <system_error>

#include "window_model/page_text.h"
#include "window_qt/long_rows_view.h"

namespace inscriber {
inline namespace qt {
namespace {

// Qt lays out Liberation Sans on 13-pixel lines where a browser uses 12; a line distance of -1
// brings the box-drawing rows together so their strokes join.
constexpr const char* kBoxDrawingStyleSheet =
    "div { line-height: -1px; -qt-line-height-type: line-distance }";

std::string ReadFileBytes(const std::filesystem::path& page) {
  std::ifstream file(page, std::ios::binary | std::ios::ate);
  std::string bytes(file ? static_cast<std::size_t>(file.tellg()) : 0, '\0');
  file.seekg(0);
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, file.gcount())));
  return bytes;
}

// The site's font as the page's BODY names it.
QFont PageFont(QFont profile) {
  profile.setFamilies({QStringLiteral("tahoma"), QStringLiteral("verdana"), QStringLiteral("arial"),
                       QStringLiteral("sans-serif")});
  profile.setPixelSize(11);
  return profile;
}

}  // namespace

PreviewView::PreviewView(QWidget* parent) : QTextBrowser(parent) {
  setFrameShape(QFrame::NoFrame);
  document()->setDocumentMargin(0);
  setLineWrapMode(QTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setOpenLinks(false);
  longRows_ = new LongRowsView(this);
  longRows_->hide();
}

// A layout still running must not outlive the view it reports to.
PreviewView::~PreviewView() {
  layingOut_.waitForDone();
}

bool PreviewView::WaitForLongRows(int milliseconds) {
  return layingOut_.waitForDone(milliseconds);
}

void PreviewView::SetLongestLaidOutPage(std::uintmax_t bytes) {
  longestLaidOutPage_ = bytes;
}

void PreviewView::ShowPage(const std::filesystem::path& page, inscriber::PageLettering lettering) {
  ++pagesAsked_;
  ApplyFontProfile(lettering);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(page, error);
  if (!error && size > longestLaidOutPage_) {
    ShowLongRows(page, lettering);
    return;
  }
  ShowLongRowsView(false);
  unsetCursor();
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(page.string()));
  // setSource() with the URL already shown does not read the file again.
  if (source() == url) {
    reload();
  } else {
    setSource(url, QTextDocument::HtmlResource);
  }
}

// The page is read and its rows laid out on a worker thread, so that the window keeps answering;
// the rows are shown when they are ready, unless another page came meanwhile.
void PreviewView::ShowLongRows(const std::filesystem::path& page,
                               inscriber::PageLettering lettering) {
  const bool boxDrawing = lettering == inscriber::PageLettering::kBoxDrawing;
  // The same line distance and first-row cut as the text document's profiles.
  const LongRowsLayout::Spacing spacing{.lineDistance = boxDrawing ? -1 : 0,
                                        .top = boxDrawing ? 0 : -1};
  const QFont font = PageFont(document()->defaultFont());
  const unsigned long ticket = pagesAsked_;
  setCursor(Qt::BusyCursor);
  layingOut_.start([this, page, font, spacing, ticket] {
    auto layout =
        std::make_shared<LongRowsLayout>(ShownPageLines(ReadFileBytes(page)), font, spacing);
    QMetaObject::invokeMethod(
        this,
        [this, layout, ticket] {
          if (ticket != pagesAsked_) return;
          longRows_->setGeometry(rect());
          longRows_->ShowRows(std::move(*layout));
          document()->clear();
          ShowLongRowsView(true);
          unsetCursor();
        },
        Qt::QueuedConnection);
  });
}

void PreviewView::ShowLongRowsView(bool shown) {
  longRows_->setGeometry(rect());
  longRows_->setVisible(shown);
  setFocusProxy(shown ? longRows_ : nullptr);
}

void PreviewView::ApplyFontProfile(inscriber::PageLettering lettering) {
  QFont font = document()->defaultFont();
  if (lettering == inscriber::PageLettering::kTahomaRows) {
    // Tahoma's 11-pixel bitmap strike draws crisp one-pixel stems only with full hinting and no
    // antialiasing; either alone widens every "l".
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoAntialias);
    document()->setDefaultStyleSheet(QString());
    // A browser draws the first row one pixel higher, cutting its top pixel row.
    setViewportMargins(0, -1, 0, 0);
  } else {
    font.setHintingPreference(QFont::PreferDefaultHinting);
    font.setStyleStrategy(QFont::PreferDefault);
    document()->setDefaultStyleSheet(QString::fromLatin1(kBoxDrawingStyleSheet));
    setViewportMargins(0, 0, 0, 0);
  }
  document()->setDefaultFont(font);
}

}  // namespace qt
}  // namespace inscriber

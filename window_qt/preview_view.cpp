// The font profiles of the preview page and the loading of the page file, whole into the text
// document or, when it is long, row by row into the view that draws only what is in sight.
#include "preview_view.h"

#include <QTextDocument>
#include <QUrl>
#include <fstream>
#include <iterator>
#include <system_error>

#include "long_rows_view.h"
#include "page_text.h"

namespace inscriber {
namespace {

// Qt lays out Liberation Sans on 13-pixel lines where a browser uses 12; a line distance of -1
// brings the box-drawing rows together so their strokes join.
constexpr const char* kBoxDrawingStyleSheet =
    "div { line-height: -1px; -qt-line-height-type: line-distance }";

std::string ReadFileBytes(const std::filesystem::path& page) {
  std::ifstream file(page, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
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

void PreviewView::SetLongestLaidOutPage(std::uintmax_t bytes) {
  longestLaidOutPage_ = bytes;
}

void PreviewView::ShowPage(const std::filesystem::path& page,
                           inscription::PageLettering lettering) {
  ApplyFontProfile(lettering);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(page, error);
  if (!error && size > longestLaidOutPage_) {
    ShowLongRows(page, lettering);
    return;
  }
  ShowLongRowsView(false);
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(page.string()));
  // setSource() with the URL already shown does not read the file again.
  if (source() == url) {
    reload();
  } else {
    setSource(url, QTextDocument::HtmlResource);
  }
}

void PreviewView::ShowLongRows(const std::filesystem::path& page,
                               inscription::PageLettering lettering) {
  const bool boxDrawing = lettering == inscription::PageLettering::kBoxDrawing;
  // The same line distance and first-row cut as the text document's profiles.
  longRows_->setGeometry(rect());
  longRows_->ShowRows(ShownPageLines(ReadFileBytes(page)), PageFont(document()->defaultFont()),
                      {.lineDistance = boxDrawing ? -1 : 0, .top = boxDrawing ? 0 : -1});
  document()->clear();
  ShowLongRowsView(true);
}

void PreviewView::ShowLongRowsView(bool shown) {
  longRows_->setGeometry(rect());
  longRows_->setVisible(shown);
  setFocusProxy(shown ? longRows_ : nullptr);
}

void PreviewView::ApplyFontProfile(inscription::PageLettering lettering) {
  QFont font = document()->defaultFont();
  if (lettering == inscription::PageLettering::kTahomaRows) {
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

}  // namespace inscriber

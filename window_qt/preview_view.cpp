// The font profiles of the preview page and the loading of the page file.
#include "preview_view.h"

#include <QTextDocument>
#include <QUrl>

namespace inscriber {
namespace {

// Qt lays out Liberation Sans on 13-pixel lines where a browser uses 12; a line distance of -1
// brings the box-drawing rows together so their strokes join.
constexpr const char* kBoxDrawingStyleSheet =
    "div { line-height: -1px; -qt-line-height-type: line-distance }";

}  // namespace

PreviewView::PreviewView(QWidget* parent) : QTextBrowser(parent) {
  setFrameShape(QFrame::NoFrame);
  document()->setDocumentMargin(0);
  setLineWrapMode(QTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setOpenLinks(false);
}

void PreviewView::ShowPage(const std::filesystem::path& page,
                           inscription::PageLettering lettering) {
  ApplyFontProfile(lettering);
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(page.string()));
  // setSource() with the URL already shown does not read the file again.
  if (source() == url) {
    reload();
  } else {
    setSource(url, QTextDocument::HtmlResource);
  }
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

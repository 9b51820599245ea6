// Putting text on the system clipboard; on X11 it stays there while the program runs.
#include "qt_clipboard_sink.h"

#include <QClipboard>
#include <QGuiApplication>

namespace inscriber {

void QtClipboardSink::PutText(std::string_view text) {
  QGuiApplication::clipboard()->setText(
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace inscriber

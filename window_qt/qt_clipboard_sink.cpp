// Handing text to Qt's clipboard, converted from UTF-8 now or beforehand.
#include "window_qt/qt_clipboard_sink.h"

#include <QClipboard>
#include <QGuiApplication>
#include <utility>

namespace inscriber {
// Turns UTF-8 into clipboard text, using up a conversion PrepareText left behind when PutText gets
// the same view.
inline namespace qt {

void QtClipboardSink::PrepareText(std::string_view text) {
  // Converted before locking, so a long text doesn't hold up PutText.
  QString converted = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const std::lock_guard lock(preparedLock_);
  preparedBytes_ = text;
  prepared_ = std::move(converted);
}

QString QtClipboardSink::Converted(std::string_view text) {
  {
    const std::lock_guard lock(preparedLock_);
    // Compares address and size, not contents.
    if (text.data() == preparedBytes_.data() && text.size() == preparedBytes_.size()) {
      // Forgotten after one use, so reused memory can't match an old conversion.
      preparedBytes_ = {};
      return std::exchange(prepared_, QString());
    }
  }
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void QtClipboardSink::PutText(std::string_view text) {
  QGuiApplication::clipboard()->setText(Converted(text));
}

}  // namespace qt
}  // namespace inscriber

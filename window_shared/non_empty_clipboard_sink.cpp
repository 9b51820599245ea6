// Passing only non-empty text on to the clipboard.
#include "non_empty_clipboard_sink.h"

namespace inscriber {

void NonEmptyClipboardSink::PutText(std::string_view text) {
  if (!text.empty()) clipboard_.PutText(text);
}

}  // namespace inscriber

// A clipboard that is never wiped silently: empty text (no lines to copy) leaves what the user had
// on the clipboard; any other text goes on to the system's clipboard.
#pragma once

#include "result_handover.h"

namespace inscriber {

class NonEmptyClipboardSink : public inscription::ClipboardSink {
 public:
  explicit NonEmptyClipboardSink(inscription::ClipboardSink& clipboard) : clipboard_(clipboard) {}
  void PutText(std::string_view text) override;

 private:
  inscription::ClipboardSink& clipboard_;
};

}  // namespace inscriber

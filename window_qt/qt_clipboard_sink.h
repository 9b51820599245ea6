// The clipboard sink of the window: the text goes onto the system clipboard as Unicode text.
#pragma once

#include "result_handover.h"

namespace inscriber {

class QtClipboardSink : public inscription::ClipboardSink {
 public:
  void PutText(std::string_view text) override;
};

}  // namespace inscriber

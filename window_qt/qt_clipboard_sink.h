// The clipboard sink of the window: the text goes onto the system clipboard as Unicode text. A
// long text can be converted beforehand on a worker thread, so that handing it over is quick.
#pragma once

#include <QString>
#include <mutex>

#include "app/result_handover.h"

namespace inscriber {
inline namespace qt {

class QtClipboardSink : public inscriber::ClipboardSink {
 public:
  void PutText(std::string_view text) override;

  // Converts the text for a later PutText of the same bytes (the same view, by address and size);
  // any thread.
  void PrepareText(std::string_view text);

 private:
  QString Converted(std::string_view text);

  std::mutex preparedLock_;
  std::string_view preparedBytes_;
  QString prepared_;
};

}  // namespace qt
}  // namespace inscriber

// The Qt window's error box: the shared error reporting shown through QMessageBox.
#pragma once

#include <QString>
#include <string_view>

#include "window_model/window_actions.h"

namespace inscriber {
inline namespace qt {

// QMessageBox::critical under the application's name, with the full-stop rule applied.
class MessageBoxErrorReporter : public ErrorReporter {
 public:
  void Report(std::string_view message) override;
};

// The box's text for a message: the message with the full stop the box adds.
QString ErrorBoxMessage(std::string_view message);

}  // namespace qt
}  // namespace inscriber

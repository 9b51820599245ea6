// Where the window's errors go: an error box in the program, a record in the tests.
#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace inscriber {

class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  // Shows the error's message; the full stop is added here.
  virtual void Report(const QString& message) = 0;
};

// QMessageBox::critical under the application's name, with the full-stop rule applied.
class MessageBoxErrorReporter : public ErrorReporter {
 public:
  void Report(const QString& message) override;
};

// The box's text for a message: the message with the full stop the box adds.
QString ErrorBoxMessage(const QString& message);

// Runs an action and reports what it throws: the program's own errors with their message, any
// other error with an empty one. The program goes on afterwards.
void ReportFailures(ErrorReporter& reporter, const std::function<void()>& action);

// The message shown for an error that escaped: its own text for the program's errors, empty for
// anything else.
QString MessageOf(const std::exception_ptr& error);

}  // namespace inscriber

// Where the window's errors go: the application's error box (the error's message with its full
// stop, under the title "inscriber", an error icon and OK), or a record in the tests.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace inscriber {

inline constexpr const wchar_t* kApplicationTitle = L"inscriber";

class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  // Shows the error's message (UTF-8); the full stop is added here.
  virtual void Report(std::string_view message) = 0;
};

class MessageBoxErrorReporter : public ErrorReporter {
 public:
  // The box is owned by this window (none at start-up).
  void SetOwner(HWND owner) { owner_ = owner; }
  void Report(std::string_view message) override;

 private:
  HWND owner_ = nullptr;
};

// The message shown for an error: its own text for the program's errors (an empty word, a page
// that cannot be saved), empty for anything else.
std::string MessageOf(const std::exception_ptr& error);

// Runs an action and reports what it throws; the program goes on afterwards.
void ReportFailures(ErrorReporter& reporter, const std::function<void()>& action);

}  // namespace inscriber

// The error box and the reporting of an action's errors.
#include "error_reporting.h"

#include "error_box_text.h"
#include "inscription.h"
#include "page_file.h"
#include "wide_text.h"

namespace inscriber {

void MessageBoxErrorReporter::Report(std::string_view message) {
  const std::wstring text = WideFromUtf8(inscription::ErrorBoxText(message));
  MessageBoxW(owner_, text.c_str(), kApplicationTitle, MB_ICONERROR | MB_OK);
}

std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const inscription::RenderError& renderError) {
    return renderError.what();
  } catch (const inscription::SaveError& saveError) {
    return saveError.what();
  } catch (...) {
    return {};
  }
}

void ReportFailures(ErrorReporter& reporter, const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    reporter.Report(MessageOf(std::current_exception()));
  }
}

}  // namespace inscriber

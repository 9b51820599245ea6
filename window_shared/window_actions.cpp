// Run, Copy and the reporting of their failures, shared by both windows.
#include "window_actions.h"

#include <optional>

#include "inscription.h"
#include "page_file.h"

namespace inscriber {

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

void RunStyle(inscription::InscriberSession& session, ErrorReporter& reporter, std::u32string word,
              int styleIndex, const std::function<void()>& showWord) {
  session.SetWord(std::move(word));
  std::optional<inscription::PreparedRun> prepared;
  ReportFailures(reporter, [&] { prepared = session.PrepareRun(session.Word(), styleIndex); });
  if (prepared) FinishRun(session, reporter, std::move(*prepared), showWord);
}

void FinishRun(inscription::InscriberSession& session, ErrorReporter& reporter,
               inscription::PreparedRun prepared, const std::function<void()>& showWord) {
  ReportFailures(reporter, [&] {
    // The cleaned word is written back before the render can fail, so the user sees what was kept.
    try {
      session.FinishRun(std::move(prepared));
    } catch (...) {
      showWord();
      throw;
    }
    showWord();
  });
}

void CopyStyle(inscription::InscriberSession& session, ErrorReporter& reporter, int styleIndex) {
  ReportFailures(reporter, [&] { session.Copy(styleIndex); });
}

}  // namespace inscriber

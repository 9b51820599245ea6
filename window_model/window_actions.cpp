// Run, Copy and the reporting of their failures, shared by both windows.
#include "window_model/window_actions.h"

#include <optional>

#include "app/failure_kind.h"

namespace inscriber {
inline namespace window_model {

std::string MessageOf(const std::exception_ptr& error) {
  inscriber::Failure failure = inscriber::FailureOf(error);
  switch (failure.kind) {
    case inscriber::FailureKind::kUsers:
      return std::move(failure.message);
    case inscriber::FailureKind::kOutOfMemory:
      return kOutOfMemoryMessage;
    case inscriber::FailureKind::kProgram:
      break;
  }
  // A fault's own text is English and about the program; the box still says what happened.
  return failure.message.empty() ? std::string(kProgramFaultMessage)
                                 : std::string(kProgramFaultMessage) + ": " + failure.message;
}

void ReportFailures(ErrorReporter& reporter, const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    reporter.Report(MessageOf(std::current_exception()));
  }
}

void RunStyle(inscriber::InscriberSession& session, ErrorReporter& reporter, std::u32string word,
              int styleIndex, const std::function<void()>& showWord,
              const inscriber::RenderOptions& options) {
  session.SetWord(std::move(word));
  std::optional<inscriber::PreparedRun> prepared;
  ReportFailures(reporter,
                 [&] { prepared = session.PrepareRun(session.Word(), styleIndex, options); });
  if (prepared) FinishRun(session, reporter, std::move(*prepared), showWord);
}

void FinishRun(inscriber::InscriberSession& session, ErrorReporter& reporter,
               inscriber::PreparedRun prepared, const std::function<void()>& showWord) {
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

void CopyStyle(inscriber::InscriberSession& session, ErrorReporter& reporter, int styleIndex) {
  ReportFailures(reporter, [&] { session.Copy(styleIndex); });
}

}  // namespace window_model
}  // namespace inscriber

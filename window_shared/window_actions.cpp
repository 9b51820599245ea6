// Run, Copy and the reporting of their failures, shared by both windows.
#include "window_actions.h"

#include <optional>

#include "failure_kind.h"

namespace inscriber {

std::string MessageOf(const std::exception_ptr& error) {
  inscription::Failure failure = inscription::FailureOf(error);
  switch (failure.kind) {
    case inscription::FailureKind::kUsers:
      return std::move(failure.message);
    case inscription::FailureKind::kOutOfMemory:
      return kOutOfMemoryMessage;
    case inscription::FailureKind::kProgram:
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

void RunStyle(inscription::InscriberSession& session, ErrorReporter& reporter, std::u32string word,
              int styleIndex, const std::function<void()>& showWord,
              const inscription::RenderOptions& options) {
  session.SetWord(std::move(word));
  std::optional<inscription::PreparedRun> prepared;
  ReportFailures(reporter,
                 [&] { prepared = session.PrepareRun(session.Word(), styleIndex, options); });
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

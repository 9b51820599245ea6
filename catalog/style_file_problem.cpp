// Describes a skipped style file in text that is safe on a terminal and in a text box.
#include "catalog/style_file_problem.h"

#include <new>

#include "engine/safe_text.h"

namespace inscriber {
inline namespace catalog {

std::string Utf8Path(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string DescribeProblem(const StyleFileProblem& problem) {
  std::string text = problem.file;
  if (problem.line != 0) text += ", line " + std::to_string(problem.line);
  return SafeText(text + ": " + problem.message);
}

std::string ReadFailureMessage(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return "cannot read: out of memory";
  } catch (const std::exception& error) {
    return std::string("cannot read: ") + error.what();
  } catch (...) {
    return "cannot read: unknown failure";
  }
}

}  // namespace catalog
}  // namespace inscriber

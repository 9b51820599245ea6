// A style file that cannot be used: which file, where and why, and the failure a style read on
// first use throws when its file turns out unusable then.
#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace inscriber {
inline namespace catalog {

struct StyleFileProblem {
  std::string file;  // the path (or the folder's), UTF-8 as the system gives it
  std::size_t line = 0;
  std::string message;
  bool aboutFolder = false;  // the folder as a whole: it cannot be read, or files were left out
};

// A path as the UTF-8 a problem names it by.
std::string Utf8Path(const std::filesystem::path& path);

// "FILE, line N: MESSAGE", or "FILE: MESSAGE" without a line, safe to show anywhere: every control
// character, bidi control or line separator of the name or the message is written as U+XXXX.
std::string DescribeProblem(const StyleFileProblem& problem);

// "cannot read: REASON" for a failure caught while a file was read: out of memory, an exception's
// own words, or an unknown failure.
std::string ReadFailureMessage(const std::exception_ptr& failure);

// Thrown by a style whose glyphs are read on first use when its file cannot be used by then; what()
// is the problem described.
class StyleFileUnusable : public std::runtime_error {
 public:
  explicit StyleFileUnusable(const StyleFileProblem& problem)
      : std::runtime_error(DescribeProblem(problem)) {}
};

}  // namespace catalog
}  // namespace inscriber

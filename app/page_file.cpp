// Saving main.html: the messages of a failed save and the temporary file's name, shared by every
// platform's file calls.
#include "app/page_file.h"

#include <atomic>
#include <random>
#include <string>

#include "app/page_file_system.h"
#include "app/utf8_path.h"

namespace inscriber {
inline namespace app {

namespace page_file {

std::filesystem::path TemporaryPathBeside(const std::filesystem::path& file) {
  static std::atomic<unsigned> counter{0};
  static const unsigned seed = std::random_device{}();
  std::string suffix = ".";
  suffix.append(std::to_string(seed)).append(".").append(std::to_string(counter++)).append(".tmp");
  std::filesystem::path temporary = file;
  temporary += suffix;
  return temporary;
}

}  // namespace page_file

std::filesystem::path PreviewPagePath(const std::filesystem::path& folder) {
  return page_file::ResolvePagePath(folder);
}

void SavePreviewPage(const std::filesystem::path& folder, std::string_view bytes) {
  const std::filesystem::path page = PreviewPagePath(folder);
  switch (page_file::ReplacePageFile(page, bytes)) {
    case page_file::SaveOutcome::kSaved:
      return;
    case page_file::SaveOutcome::kCannotCreate:
      throw SaveError("Cannot create file " + PathToUtf8(page));
    case page_file::SaveOutcome::kWriteFailed:
      throw SaveError("Stream write error");
  }
}

}  // namespace app
}  // namespace inscriber

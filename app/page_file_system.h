// The system's half of saving main.html: each platform's file calls behind one small interface,
// with the messages and the temporary file's name kept in one place above them.
#pragma once

#include <filesystem>
#include <string_view>

namespace inscriber {
inline namespace app {
namespace page_file {

enum class SaveOutcome {
  kSaved,
  kCannotCreate,  // the page may not be written, or cannot be created or put in place
  kWriteFailed,   // a file was open but not all of the bytes reached it
};

// The absolute page path, the folder resolved as the system resolves paths.
std::filesystem::path ResolvePagePath(const std::filesystem::path& folder);

// Replaces the page's content with the bytes (see SavePreviewPage).
SaveOutcome ReplacePageFile(const std::filesystem::path& page, std::string_view bytes);

// A new name beside the file that no other save uses, so two saves racing in one folder never
// write the same temporary file.
std::filesystem::path TemporaryPathBeside(const std::filesystem::path& file);

}  // namespace page_file
}  // namespace app
}  // namespace inscriber

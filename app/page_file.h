// Saving main.html: the page path in a folder, and a save that replaces the file whole or not at
// all.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace inscriber {
inline namespace app {

// A page that could not be saved; what() is the message the user is shown.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The folder's main.html as an absolute path, the folder resolved as the system resolves it (on
// POSIX "link/.." is the parent of the link's target, not the folder the text names).
std::filesystem::path PreviewPagePath(const std::filesystem::path& folder);

// Writes the bytes to a new temporary file beside the page, flushes it to the disk and moves it
// over main.html in one step, so that a failed save leaves the previous page whole and no
// temporary file behind. The new page keeps the old one's permissions; a link at main.html is
// followed and stays a link. A page that may be written where the folder lets no file be made or
// replaced (a read-only folder, another user's page in a sticky folder) is cut and written in
// place. Throws SaveError with "Cannot create file <page path>" when the page may not be written or
// cannot be created or put in place, and "Stream write error" when not all of the bytes can be
// written.
void SavePreviewPage(const std::filesystem::path& folder, std::string_view bytes);

}  // namespace app
}  // namespace inscriber

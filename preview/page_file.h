// Saving main.html: the page path in a folder, and a save that replaces the file whole or not at
// all.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace inscription {

// A page that could not be saved; what() is the message the user is shown.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The folder's main.html, as an absolute path.
std::filesystem::path PreviewPagePath(const std::filesystem::path& folder);

// Writes the bytes to a temporary file in the folder and renames it over main.html, so that a
// failed save leaves the previous page whole and no temporary file behind. Throws SaveError with
// "Cannot create file <page path>" when the file cannot be created or put in place, and
// "Stream write error" when not all of the bytes can be written.
void SavePreviewPage(const std::filesystem::path& folder, std::string_view bytes);

}  // namespace inscription

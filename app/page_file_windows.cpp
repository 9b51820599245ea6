// Saving main.html on Windows: a new file created exclusively beside the page, written whole and
// flushed, then moved over the page in one step that replaces it and writes through; a page that
// may be written in a folder where no file can be made is rewritten in place.
#include <windows.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "app/page_file_system.h"

namespace inscriber {
inline namespace app {
namespace page_file {
namespace {

namespace fs = std::filesystem;

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (IsOpen()) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  // Closes now and says whether the system took the close without an error.
  bool close() {
    return !IsOpen() || CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0;
  }

 private:
  HANDLE handle_;
};

// Opened for writing with no sharing: no other program may open the file while it is written.
HANDLE OpenForWriting(const fs::path& path, DWORD disposition) {
  return CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return FlushFileBuffers(file) != 0;
}

// No new file can be made beside the page: the page is cut and written whole, in place.
SaveOutcome RewriteInPlace(FileHandle& page, std::string_view bytes) {
  const bool written = SetEndOfFile(page.get()) != 0 && WriteAll(page.get(), bytes);
  return page.close() && written ? SaveOutcome::kSaved : SaveOutcome::kWriteFailed;
}

}  // namespace

fs::path ResolvePagePath(const fs::path& folder) {
  // Windows resolves ".." in the text of a path, as absolute() does through the system.
  std::error_code error;
  fs::path absolute = fs::absolute(folder, error);
  if (error) absolute = folder;
  return (absolute / L"main.html").lexically_normal();
}

SaveOutcome ReplacePageFile(const fs::path& page, std::string_view bytes) {
  const DWORD attributes = GetFileAttributesW(page.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    return SaveOutcome::kCannotCreate;
  }
  // A page the user may not write, or another program holds open, stays as it is.
  FileHandle existing(exists ? OpenForWriting(page, OPEN_EXISTING) : INVALID_HANDLE_VALUE);
  if (exists && !existing.IsOpen()) return SaveOutcome::kCannotCreate;

  const fs::path temporary = TemporaryPathBeside(page);
  FileHandle file(OpenForWriting(temporary, CREATE_NEW));
  if (!file.IsOpen()) {
    const bool folderRefusesNewFiles = GetLastError() == ERROR_ACCESS_DENIED;
    if (existing.IsOpen() && folderRefusesNewFiles) return RewriteInPlace(existing, bytes);
    return SaveOutcome::kCannotCreate;
  }
  existing.close();
  const bool written = WriteAll(file.get(), bytes);
  if (!file.close() || !written) {
    DeleteFileW(temporary.c_str());
    return SaveOutcome::kWriteFailed;
  }
  if (!MoveFileExW(temporary.c_str(), page.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(temporary.c_str());
    return SaveOutcome::kCannotCreate;
  }
  return SaveOutcome::kSaved;
}

}  // namespace page_file
}  // namespace app
}  // namespace inscriber

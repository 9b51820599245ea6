// Saving main.html on POSIX systems: a link at the page is followed, the new file takes the old
// one's owner and mode, is flushed to the disk and renamed over the page; a page that may be
// written where the folder lets no file be made or replaced is rewritten in place.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>

#include "app/page_file_system.h"

namespace inscriber {
inline namespace app {
namespace page_file {
namespace {

namespace fs = std::filesystem;

// The system's own limit on links followed in one path.
constexpr int kMaxLinksFollowed = 40;

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  int get() const { return fd_; }
  // Closes now and says whether the system took the close without an error.
  bool close() { return !IsOpen() || ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

int OpenForWriting(const fs::path& path, int flags) {
  return ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | flags, 0666);
}

// A path whose folder is resolved by the system, its last part left as it stands.
fs::path WithResolvedFolder(const fs::path& path) {
  std::error_code error;
  const fs::path folder = fs::weakly_canonical(path.parent_path(), error);
  return error ? path : folder / path.filename();
}

// The file a link at the page leads to, through any chain of links; the page itself otherwise.
// The target need not exist yet: opening a dangling link creates its target, and so does a save.
fs::path FollowLinks(fs::path path) {
  for (int followed = 0; followed < kMaxLinksFollowed; ++followed) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    std::error_code error;
    const fs::path target = fs::read_symlink(path, error);
    if (error) return path;
    path = WithResolvedFolder(target.is_absolute() ? target : path.parent_path() / target);
  }
  return path;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The new file takes the old one's owner and group where the user may give them, and its mode;
// the mode comes last, as a change of owner clears the set-id bits.
void KeepOwnerAndMode(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // Neither can be given: the new file is the user's own, in the user's group.
  }
  ::fchmod(fd, old.st_mode & 07777);
}

// Makes the rename itself last through a crash; a folder that cannot be flushed changes nothing.
void FlushFolder(const fs::path& folder) {
  const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.IsOpen()) ::fsync(fd.get());
}

// The folder takes no new file, or (sticky) lets no other user's file be replaced.
bool RefusedByTheFolder(int error) {
  return error == EACCES || error == EPERM;
}

// No new file can be made beside the page: the page is cut and written whole, in place.
SaveOutcome RewriteInPlace(FileDescriptor& page, std::string_view bytes) {
  const bool written =
      ::ftruncate(page.get(), 0) == 0 && WriteAll(page.get(), bytes) && ::fsync(page.get()) == 0;
  return page.close() && written ? SaveOutcome::kSaved : SaveOutcome::kWriteFailed;
}

}  // namespace

fs::path ResolvePagePath(const fs::path& folder) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(fs::absolute(folder), error);
  if (error) resolved = fs::absolute(folder, error);
  return resolved / "main.html";
}

SaveOutcome ReplacePageFile(const fs::path& page, std::string_view bytes) {
  const fs::path target = FollowLinks(page);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return SaveOutcome::kCannotCreate;
  // A page the user may not write stays as it is, even where the folder would allow a rename.
  std::optional<FileDescriptor> existing;
  if (exists) {
    existing.emplace(OpenForWriting(target, 0));
    if (!existing->IsOpen()) return SaveOutcome::kCannotCreate;
  }

  const fs::path temporary = TemporaryPathBeside(target);
  FileDescriptor file(OpenForWriting(temporary, O_CREAT | O_EXCL));
  if (!file.IsOpen()) {
    if (existing && RefusedByTheFolder(errno)) return RewriteInPlace(*existing, bytes);
    return SaveOutcome::kCannotCreate;
  }
  if (exists) KeepOwnerAndMode(file.get(), old);
  const bool written = WriteAll(file.get(), bytes) && ::fsync(file.get()) == 0;
  if (!file.close() || !written) {
    ::unlink(temporary.c_str());
    return SaveOutcome::kWriteFailed;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    // Another user's page in a folder such as /tmp may be written but not replaced.
    const bool refused = RefusedByTheFolder(errno);
    ::unlink(temporary.c_str());
    if (existing && refused) return RewriteInPlace(*existing, bytes);
    return SaveOutcome::kCannotCreate;
  }
  FlushFolder(target.parent_path());
  return SaveOutcome::kSaved;
}

}  // namespace page_file
}  // namespace app
}  // namespace inscriber

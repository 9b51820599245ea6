// Mounts and unmounts the tiny tmpfs; the private mount namespace keeps it out of every other
// process and drops it when the test process ends, even after a crash.
#include "tests/hardening/small_file_system.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace inscriber::testing {
namespace {

std::string Failed(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// Moves this process into a mount namespace of its own, once.
std::string EnterPrivateMountNamespace() {
  static const std::string result = [] {
    if (unshare(CLONE_NEWNS) != 0) return Failed("unshare(CLONE_NEWNS)");
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return Failed("making / private");
    }
    return std::string();
  }();
  return result;
}

}  // namespace

SmallFileSystem::SmallFileSystem(std::size_t bytes, std::size_t files) {
  folder_ =
      std::filesystem::temp_directory_path() / ("inscriber-small-fs-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder_);
  whyNot_ = EnterPrivateMountNamespace();
  if (!whyNot_.empty()) return;
  const std::string options =
      "size=" + std::to_string(bytes) + ",nr_inodes=" + std::to_string(files) + ",mode=0777";
  if (mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    whyNot_ = Failed("mount -t tmpfs");
    return;
  }
  mounted_ = true;
}

SmallFileSystem::~SmallFileSystem() {
  if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::size_t SmallFileSystem::freeBytes() const {
  struct statvfs stats {};
  if (statvfs(folder_.c_str(), &stats) != 0) return 0;
  return static_cast<std::size_t>(stats.f_bavail) * stats.f_frsize;
}

}  // namespace inscriber::testing

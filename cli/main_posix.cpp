// inscribe's entry point on POSIX systems: the arguments are UTF-8 bytes as they come.
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "app/file_size_signal.h"
#include "cli/inscribe_run.h"

namespace {

// A standard descriptor the caller closed is taken by a placeholder that refuses its use (input
// opened for writing, output for reading), so that reading or writing it fails as it should and
// no file the program opens, such as the new page, can land on it and receive the output.
void TakeClosedStandardDescriptors() {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      ::open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY));
    }
  }
}

// A long word's buffers (its bytes, its characters, its glyphs, a row's part) live one after
// another; memory the C library keeps on its heap is used again once freed, where a block of its
// own would go back to the system and the next one be handed out page by page afresh, which costs
// more than writing it. The command is short-lived, so the heap is never given back early.
void KeepFreedMemoryForReuse() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  TakeClosedStandardDescriptors();
  KeepFreedMemoryForReuse();
  inscriber::IgnoreFileSizeSignal();
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return inscriber::cli::RunInscribe(arguments);
}

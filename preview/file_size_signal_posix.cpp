// The file-size-limit signal on POSIX systems.
#include <csignal>

#include "file_size_signal.h"

namespace inscription {

void IgnoreFileSizeSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace inscription

// The file-size-limit signal on POSIX systems.
#include <csignal>

#include "app/file_size_signal.h"

namespace inscriber {

void IgnoreFileSizeSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace inscriber

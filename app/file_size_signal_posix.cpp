// The file-size-limit signal on POSIX systems.
#include <csignal>

#include "app/file_size_signal.h"

namespace inscriber {
inline namespace app {

void IgnoreFileSizeSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace app
}  // namespace inscriber

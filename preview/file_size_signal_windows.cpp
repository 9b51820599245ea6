// Windows has no file-size-limit signal: a write past a quota simply fails.
#include "file_size_signal.h"

namespace inscription {

void IgnoreFileSizeSignal() {}

}  // namespace inscription

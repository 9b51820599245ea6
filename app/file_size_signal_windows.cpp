// Windows has no file-size-limit signal: a write past a quota simply fails.
#include "app/file_size_signal.h"

namespace inscriber {
inline namespace app {

void IgnoreFileSizeSignal() {}

}  // namespace app
}  // namespace inscriber

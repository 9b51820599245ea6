// The start-up protocol's two halves for the benchmark windows: whether a report is wanted, and
// the one line that reports the first paint.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace inscription::bench {

// True when INSCRIBER_REPORT_FIRST_PAINT is set to anything but "" or "0".
inline bool FirstPaintReportWanted() {
  const char* value = std::getenv("INSCRIBER_REPORT_FIRST_PAINT");
  return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

// Writes "first-paint-epoch-ns <nanoseconds since the Unix epoch>" to standard error.
inline void WriteFirstPaintLine() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::fprintf(stderr, "first-paint-epoch-ns %lld\n",
               static_cast<long long>(std::chrono::nanoseconds(now).count()));
  std::fflush(stderr);
}

}  // namespace inscription::bench

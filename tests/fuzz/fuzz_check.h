// A check for fuzz targets: a broken invariant prints where it broke and aborts, so that libFuzzer
// keeps the input as a crash.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace inscriber::fuzz {

[[noreturn]] inline void FailCheck(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
  std::abort();
}

}  // namespace inscriber::fuzz

#define FUZZ_REQUIRE(condition) \
  ((condition) ? void() : ::inscriber::fuzz::FailCheck(#condition, __FILE__, __LINE__))

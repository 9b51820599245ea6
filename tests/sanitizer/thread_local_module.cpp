// A module loaded at run time whose thread-local variable holds the only pointer to a heap block.
#include <cstdlib>

namespace {
thread_local void* onlyReference = nullptr;
}

extern "C" void* HoldInThreadLocal();

extern "C" void* HoldInThreadLocal() {
  onlyReference = std::malloc(1234);
  return &onlyReference;
}

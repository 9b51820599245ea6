// Exits cleanly under the sanitizers when a loaded module's dynamic TLS block starts 16 bytes into
// a page: the layout in which the sanitizer's guess at that block's bounds reads heap bytes, and
// the leak check at exit used to crash. The block's only pointer must also not be reported as a
// leak.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::uintptr_t kPageMask = 0xfff;
constexpr std::uintptr_t kTlsBlockOffset = 16;  // where the old glibc header would end
constexpr std::size_t kBlockSize = 8;           // the module's TLS block: one pointer

}  // namespace

int main(int, char** argv) {
  void* module = dlopen(argv[1], RTLD_NOW);
  if (module == nullptr) {
    std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
    return 2;
  }
  auto hold = reinterpret_cast<void* (*)()>(dlsym(module, "HoldInThreadLocal"));

  // Heap chunks of the TLS block's size follow each other 32 bytes apart: stop one before the
  // chunk that starts 16 bytes into a page, so that glibc's next allocation of the block lands on
  // it.
  std::vector<void*> fillers;
  fillers.reserve(1 << 16);
  for (int i = 0; i < (1 << 16); ++i) {
    fillers.push_back(std::malloc(kBlockSize));
    const auto address = reinterpret_cast<std::uintptr_t>(fillers.back());
    if ((address & kPageMask) == ((kTlsBlockOffset - 32) & kPageMask)) break;
  }
  const auto tlsBlock = reinterpret_cast<std::uintptr_t>(hold());
  for (void* filler : fillers) std::free(filler);

  if ((tlsBlock & kPageMask) != kTlsBlockOffset) {
    std::fprintf(stderr, "the TLS block landed at %#lx, not 16 bytes into a page\n",
                 static_cast<unsigned long>(tlsBlock));
    return 3;
  }
  std::puts("the module's TLS block starts 16 bytes into a page");
  return 0;
}

// A small Windows program for the command-line tests under wine: it reports the ANSI code page the
// system gives programs, or holds a file open without sharing, as another program may, until its
// standard input ends.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

int HoldOpen(const wchar_t* path) {
  const HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "cannot open the file: error %lu\n", GetLastError());
    return 1;
  }
  std::printf("held\n");
  std::fflush(stdout);
  while (std::getchar() != EOF) {
  }
  CloseHandle(file);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc == 2 && std::wcscmp(argv[1], L"code-page") == 0) {
    std::printf("%u\n", GetACP());
    return 0;
  }
  if (argc == 3 && std::wcscmp(argv[1], L"hold") == 0) return HoldOpen(argv[2]);
  std::fprintf(stderr, "usage: windows_probe code-page | hold FILE\n");
  return 2;
}

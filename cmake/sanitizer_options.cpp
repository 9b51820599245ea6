// The sanitizer build's default options, compiled into every program and test of that build.
//
// intercept_tls_get_addr=0: this compiler's AddressSanitizer guesses the bounds of each dynamic
// TLS block from a header that glibc 2.19-2.24 put in front of it. Newer glibc allocates those
// blocks with malloc instead, so when a block happens to start 16 bytes into a page (as the TLS of
// Qt's dlopen'ed plugins sometimes does) the guess reads heap bytes as bounds, and LeakSanitizer's
// scan of that made-up range crashes the process at exit ("Tracer caught signal 11"). Nothing is
// lost by turning the guess off: the blocks are heap chunks that the dynamic linker allocated,
// which LeakSanitizer already treats as live and scans, so pointers held only in a plugin's
// thread-local variables still count as reachable and real leaks are still reported.
extern "C" const char* __asan_default_options();

extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

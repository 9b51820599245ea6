// inscribe's entry point on Windows: the arguments are read as UTF-16 from the system, never
// through the ANSI code page, and the standard streams carry bytes, with no CR added before LF and
// no stop at Ctrl-Z.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/file_size_signal.h"
#include "cli/inscribe_run.h"
#include "engine/unicode_text.h"

namespace {

// UTF-8 of an argument; a lone surrogate keeps its value, which the word's decoding then refuses
// as not valid UTF-8, as an invalid byte in a POSIX argument is.
std::string ArgumentAsUtf8(const wchar_t* argument) {
  std::u16string units;
  for (; *argument != L'\0'; ++argument) units.push_back(static_cast<char16_t>(*argument));
  return inscriber::EncodeUtf8(inscriber::DecodeUtf16(units));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
  inscriber::IgnoreFileSizeSignal();
  std::vector<std::string> utf8(static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
  for (std::size_t i = 0; i < utf8.size(); ++i) utf8[i] = ArgumentAsUtf8(argv[i + 1]);
  const std::vector<std::string_view> arguments(utf8.begin(), utf8.end());
  return inscriber::cli::RunInscribe(arguments);
}

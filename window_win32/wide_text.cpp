// UTF-8 and UTF-16 through the system's own conversions.
#include "window_win32/wide_text.h"

#include <windows.h>

#include "engine/unicode_text.h"

namespace inscriber {
// Each system conversion runs twice, first to measure and then to fill a string of exactly that
// length. The other helpers build on these or copy code units.
inline namespace win32 {

std::wstring WideFromUtf8(std::string_view text) {
  // The system call fails on a length of zero, so empty text is answered here.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

std::u16string Utf16FromWide(std::wstring_view text) {
  // wchar_t is 16 bits on Windows, so units copy one to one and surrogate pairs stay whole.
  return {text.begin(), text.end()};
}

std::wstring WideFromUtf32(std::u32string_view text) {
  return WideFromUtf8(inscriber::EncodeUtf8(text));
}

std::wstring WideLines(std::span<const std::string> lines) {
  std::wstring joined;
  for (const std::string& line : lines) {
    // Compares addresses, not text, so a later line equal to the first still gets its break: "a",
    // "a" gives "a\r\na".
    if (&line != &lines.front()) joined += L"\r\n";
    joined += WideFromUtf8(line);
  }
  return joined;
}

}  // namespace win32
}  // namespace inscriber

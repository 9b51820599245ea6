// Conversions between the UTF-8 of the shared window logic and the UTF-16 of the Windows API.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace inscriber {
inline namespace win32 {

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

// The same UTF-16 code units as char16_t, for the engine's UTF-16 decoding.
std::u16string Utf16FromWide(std::wstring_view text);
std::wstring WideFromUtf32(std::u32string_view text);

// UTF-8 lines joined with CR LF, as the multi-line boxes of Windows show them.
std::wstring WideLines(std::span<const std::string> lines);

}  // namespace win32
}  // namespace inscriber

// Plain Unicode conversions written apart from the engine's own, used as an oracle by the fuzz
// targets.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace inscriber::fuzz {

// The code points of UTF-16LE bytes (an even count); a surrogate without its partner stays as is.
std::u32string DecodeUtf16LeBytes(std::string_view bytes);

// The UTF-16 code units of code points; every value above U+FFFF becomes a surrogate pair.
std::u16string EncodeUtf16(std::u32string_view text);

// The code points of UTF-8 that is known to be valid.
std::u32string DecodeValidUtf8(std::string_view bytes);

// The byte length of a valid UTF-8 sequence that starts at the given offset, or nothing when the
// bytes there are not the shortest form of a scalar value.
std::optional<std::size_t> ValidSequenceLength(std::string_view bytes, std::size_t offset);

}  // namespace inscriber::fuzz

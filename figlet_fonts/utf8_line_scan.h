// One pass over a line of a font's text: is it strict UTF-8, and may it hold a control character.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace inscription::figlet {

struct LineScan {
  // The offset of the first sequence that is not strict UTF-8 (an overlong form, a surrogate, a
  // value above U+10FFFF, a cut sequence), or nothing.
  std::optional<std::size_t> bad;
  // False only when no character before `bad` is a control character (C0, DEL or C1).
  bool mayHoldControl = false;
};

LineScan ScanUtf8Line(std::string_view line);

// The offset of the first sequence of `bytes` that is not strict UTF-8, or nothing.
inline std::optional<std::size_t> FirstBadUtf8(std::string_view bytes) {
  return ScanUtf8Line(bytes).bad;
}

}  // namespace inscription::figlet

// One pass over a font's text: is it strict UTF-8, where do its lines end, and where may a control
// character be.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace inscriber::figlet {

struct TextScan {
  // The offset of the first sequence that is not strict UTF-8 (an overlong form, a surrogate, a
  // value above U+10FFFF, a cut sequence), or nothing; the lists below stop near it.
  std::optional<std::size_t> bad;
  // The offset of every line break, in order.
  std::vector<std::uint32_t> lineEnds;
  // In order, the offset of every byte other than a line break that may start a control character
  // (C0, DEL or C1); no control character is anywhere else.
  std::vector<std::uint32_t> controls;
};

// The text must be shorter than 4 GiB.
TextScan ScanUtf8Text(std::string_view text);

}  // namespace inscriber::figlet

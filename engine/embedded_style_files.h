// The style files built into the program as text: the Standard style's glyph table and the Old
// style's two, from engine/styles/.
#pragma once

#include <span>
#include <string_view>

#include "engine/style_file.h"

namespace inscriber {

struct EmbeddedStyleFile {
  std::string_view fileName;  // "standard.style"
  std::string_view text;
};

// standard.style, old.style and old-final.style.
std::span<const EmbeddedStyleFile> EmbeddedStyleFiles();

// The text of one of them; the file must be built in.
std::string_view EmbeddedStyleFileText(std::string_view fileName);

// A built-in file as read, once for the run; throws std::logic_error naming the line when one does
// not read, a fault that the tests of the built-in styles catch.
const StyleFile& ReadEmbeddedStyleFile(std::string_view fileName);

}  // namespace inscriber

// The style files built into the program: the Standard and Old styles' glyph tables and the styles
// drawn from pixel fonts, as the text of their files in engine/styles/.
#pragma once

#include <span>
#include <string_view>

#include "style_file.h"

namespace inscription {

struct EmbeddedStyleFile {
  std::string_view fileName;  // "standard.style"
  std::string_view text;
};

// In list order: standard.style, old.style, old-final.style, then the font styles.
std::span<const EmbeddedStyleFile> EmbeddedStyleFiles();

// The text of one of them; the file must be built in.
std::string_view EmbeddedStyleFileText(std::string_view fileName);

// A built-in file read; throws std::logic_error naming the line when it does not read, a fault that
// the tests of the built-in styles catch.
StyleFile ReadEmbeddedStyleFile(std::string_view fileName);

}  // namespace inscription

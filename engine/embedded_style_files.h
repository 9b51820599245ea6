// The classic style files as the program carries them: standard.style, old.style and
// old-final.style, given back as the reader would give them, from their compiled tables.
#pragma once

#include <string_view>

#include "engine/style_file.h"

namespace inscriber {
inline namespace engine {

// A built-in file's text up to its first glyph: the magic line, the comments and the header. The
// file must be built in.
std::string_view EmbeddedStyleFileText(std::string_view fileName);

// A built-in file as the reader gives it, made once for the run from the compiled tables (no text
// is parsed; the lines of its parts are not known and are 0). Throws std::logic_error for a file
// that is not built in.
const StyleFile& ReadEmbeddedStyleFile(std::string_view fileName);

}  // namespace engine
}  // namespace inscriber

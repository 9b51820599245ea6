// Finds and reads the built-in style files by name.
#include "embedded_style_files.h"

#include <stdexcept>
#include <string>

namespace inscription {

std::string_view EmbeddedStyleFileText(std::string_view fileName) {
  for (const EmbeddedStyleFile& file : EmbeddedStyleFiles()) {
    if (file.fileName == fileName) return file.text;
  }
  throw std::logic_error("style file " + std::string(fileName) + " is not built in");
}

StyleFile ReadEmbeddedStyleFile(std::string_view fileName) {
  StyleFileReading reading = ReadStyleFile(EmbeddedStyleFileText(fileName));
  if (!reading.style) {
    throw std::logic_error(std::string(fileName) + ", line " + std::to_string(reading.error->line) +
                           ": " + reading.error->message);
  }
  return std::move(*reading.style);
}

}  // namespace inscription

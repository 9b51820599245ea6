// Finds and reads the built-in style files by name.
#include "engine/embedded_style_files.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace inscriber {

std::string_view EmbeddedStyleFileText(std::string_view fileName) {
  for (const EmbeddedStyleFile& file : EmbeddedStyleFiles()) {
    if (file.fileName == fileName) return file.text;
  }
  throw std::logic_error("style file " + std::string(fileName) + " is not built in");
}

const StyleFile& ReadEmbeddedStyleFile(std::string_view fileName) {
  // All three are read once, on first use: the Old style needs its header and both its tables.
  static const std::vector<StyleFile> files = [] {
    std::vector<StyleFile> read;
    for (const EmbeddedStyleFile& file : EmbeddedStyleFiles()) {
      StyleFileReading reading = ReadStyleFile(file.text);
      if (!reading.style) {
        throw std::logic_error(std::string(file.fileName) + ", line " +
                               std::to_string(reading.error->line) + ": " + reading.error->message);
      }
      read.push_back(std::move(*reading.style));
    }
    return read;
  }();
  const auto all = EmbeddedStyleFiles();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].fileName == fileName) return files[i];
  }
  throw std::logic_error("style file " + std::string(fileName) + " is not built in");
}

}  // namespace inscriber

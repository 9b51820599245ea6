// The kinds of file a single style may be read from, and the reading of one such file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "catalog/style_catalog.h"
#include "catalog/style_file_problem.h"
#include "catalog/styles.h"

namespace inscriber {
inline namespace catalog {

// A kind of file that becomes a style: its extension, the largest such file that is read, and how
// its bytes (and its path, for a style named after its file) become the style.
struct StyleFileKind {
  std::string_view extension;  // ".style"
  std::size_t maxBytes;
  std::string_view maxBytesText;  // "1 MiB", for the message of a larger file
  std::function<StyleBuilding(std::string_view bytes, const std::filesystem::path& path)> build;
};

// The engine's own kind: "*.style" files.
std::span<const StyleFileKind> StyleFileKinds();

// The kind the path's extension names, or nullptr.
const StyleFileKind* KindOf(const std::filesystem::path& path,
                            std::span<const StyleFileKind> kinds);

// The style of one file, of the kind its extension names (the first kind for any other
// extension), read whole; nothing, and the problem filled in, when it cannot be used. Never
// throws: any failure of the reading is the file's problem.
std::optional<Style> LoadStyleFile(const std::filesystem::path& path,
                                   std::span<const StyleFileKind> kinds, StyleFileProblem& problem);

}  // namespace catalog
}  // namespace inscriber

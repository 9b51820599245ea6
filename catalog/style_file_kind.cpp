// Reads one style file of any kind whole, turning every failure into the file's problem.
#include "catalog/style_file_kind.h"

#include <exception>
#include <string>

#include "catalog/style_file_bytes.h"
#include "engine/style_file.h"

namespace inscriber {
// LoadStyleFile picks a kind by the path's extension, and BuildFileStyle reads the bytes within
// that kind's limit and hands them to its build function. The result is a style, or nullopt with
// the reason left in the caller's problem; exceptions on the way become such a reason too.
inline namespace catalog {
namespace {

std::optional<Style> BuildFileStyle(const std::filesystem::path& path, const StyleFileKind& kind,
                                    StyleFileProblem& problem) {
  const FileBytes read =
      ReadLimitedFileBytes(path, FilePart::kWhole, {kind.maxBytes, kind.maxBytesText});
  if (!read.bytes) {
    problem.message = read.failure;
    return std::nullopt;
  }
  StyleBuilding building = kind.build(*read.bytes, path);
  if (!building.style) {
    problem.line = building.error->line;
    problem.message = building.error->message;
    return std::nullopt;
  }
  return std::move(building.style);
}

}  // namespace

std::span<const StyleFileKind> StyleFileKinds() {
  // Static, because the returned span only points at the array.
  static const StyleFileKind kinds[] = {
      {".style", kMaxStyleFileBytes, "1 MiB",
       [](std::string_view bytes, const std::filesystem::path&) { return BuildStyle(bytes); }}};
  return kinds;
}

const StyleFileKind* KindOf(const std::filesystem::path& path,
                            std::span<const StyleFileKind> kinds) {
  for (const StyleFileKind& kind : kinds) {
    // The match is exact and looks at the last extension only: "a.style" matches ".style",
    // "a.style.bak" does not.
    if (path.extension() == kind.extension) return &kind;
  }
  return nullptr;
}

std::optional<Style> LoadStyleFile(const std::filesystem::path& path,
                                   std::span<const StyleFileKind> kinds,
                                   StyleFileProblem& problem) {
  problem = {Utf8Path(path), 0, {}};
  try {
    const StyleFileKind* kind = KindOf(path, kinds);
    // An unknown extension falls back to the first kind, so kinds must not be empty.
    return BuildFileStyle(path, kind != nullptr ? *kind : kinds.front(), problem);
  } catch (...) {
    problem.message = ReadFailureMessage(std::current_exception());
  }
  // Reached only after an exception, which may have come when a line was already set; 0 keeps that
  // line out of the report.
  problem.line = 0;
  return std::nullopt;
}

}  // namespace catalog
}  // namespace inscriber

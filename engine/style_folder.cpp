// Reads a folder of style files in name order, skipping with a message what cannot be used.
#include "style_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "style_catalog.h"
#include "style_file.h"

namespace inscription {
namespace {

// Turns a folder into styles plus a list of problems. LoadStyleFolder collects the paths whose
// extension matches a kind, sorts them and passes each to LoadStyleFile, which picks the kind,
// reads the bytes within its size limit and runs its build function. Failures travel as an empty
// optional with the caller's StyleFileProblem filled in, so one bad file does not stop the rest.
std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The file's bytes, or the problem that kept them from being read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path,
                                         const StyleFileKind& kind, StyleFileProblem& problem) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    problem.message = "cannot read the file: " + error.message();
    return std::nullopt;
  }
  // A file of exactly maxBytes is still accepted. The test comes before the read, so an oversized
  // file is refused without being loaded.
  if (size > kind.maxBytes) {
    problem.message = "the file is larger than " + std::string(kind.maxBytesText);
    return std::nullopt;
  }
  std::ifstream stream(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  // A stream that failed to open yields no bytes; without this test it would pass for an empty
  // file.
  if (!stream.good() && !stream.eof()) {
    problem.message = "cannot read the file";
    return std::nullopt;
  }
  return bytes;
}

// Returns a pointer into the caller's kinds, so it lives as long as they do. The comparison is
// case-sensitive: "a.STYLE" does not match ".style".
const StyleFileKind* KindOf(const std::filesystem::path& path,
                            std::span<const StyleFileKind> kinds) {
  for (const StyleFileKind& kind : kinds) {
    if (path.extension() == kind.extension) return &kind;
  }
  return nullptr;
}

}  // namespace

std::span<const StyleFileKind> StyleFileKinds() {
  // Static, because the returned span refers to this array after the function ends.
  static const StyleFileKind kinds[] = {
      {".style", kMaxStyleFileBytes, "1 MiB",
       [](std::string_view bytes, const std::filesystem::path&) { return BuildStyle(bytes); }}};
  return kinds;
}

std::optional<Style> LoadStyleFile(const std::filesystem::path& path,
                                   std::span<const StyleFileKind> kinds,
                                   StyleFileProblem& problem) {
  // Clears what an earlier call left. The path stays filled in on success too, and LoadStyleFolder
  // relies on that when it reports a taken id.
  problem = {Utf8(path), 0, {}};
  const StyleFileKind* kind = KindOf(path, kinds);
  // kinds must not be empty, since front() of an empty span is undefined.
  if (kind == nullptr) kind = &kinds.front();
  const std::optional<std::string> bytes = ReadFileBytes(path, *kind, problem);
  if (!bytes) return std::nullopt;
  StyleBuilding building = kind->build(*bytes, path);
  if (!building.style) {
    // Relies on build setting error whenever it leaves style empty.
    problem.line = building.error->line;
    problem.message = building.error->message;
    return std::nullopt;
  }
  return std::move(building.style);
}

std::string DescribeProblem(const StyleFileProblem& problem) {
  std::string text = problem.file;
  if (problem.line != 0) text += ", line " + std::to_string(problem.line);
  return text + ": " + problem.message;
}

FolderStyles LoadStyleFolder(const std::filesystem::path& folder, std::span<const Style> taken,
                             std::span<const StyleFileKind> kinds) {
  FolderStyles loaded;
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // The error_code forms report failure without throwing. If listing fails partway, the loop ends
  // and the paths found so far are still loaded.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (KindOf(entry->path(), kinds) != nullptr) files.push_back(entry->path());
  }
  // Directory order is unspecified. Sorting makes the winner of a duplicate id repeatable: if
  // a.style and b.style share one, a.style is kept.
  std::sort(files.begin(), files.end());
  const auto isTaken = [&](const std::string& id) {
    const auto same = [&id](const Style& style) { return style.name == id; };
    return std::any_of(taken.begin(), taken.end(), same) ||
           std::any_of(loaded.styles.begin(), loaded.styles.end(), same);
  };
  for (const std::filesystem::path& path : files) {
    StyleFileProblem problem;
    std::optional<Style> style = LoadStyleFile(path, kinds, problem);
    if (!style) {
      loaded.problems.push_back(problem);
    } else if (isTaken(style->name)) {
      problem.message = "the style id '" + style->name + "' is taken by another style";
      loaded.problems.push_back(problem);
    } else {
      loaded.styles.push_back(std::move(*style));
    }
  }
  return loaded;
}

}  // namespace inscription

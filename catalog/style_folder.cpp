// Reads a folder of style files in name order, skipping with a message what cannot be used.
#include "catalog/style_folder.h"

#include <algorithm>
#include <map>
#include <memory>
#include <variant>

#include "catalog/file_style_drawing.h"
#include "catalog/style_catalog.h"
#include "catalog/style_file_bytes.h"

namespace inscriber {
inline namespace catalog {
namespace {

// The ids and list names already given, each with who gave it, for the message of a later file.
class TakenNames {
 public:
  explicit TakenNames(std::span<const Style> taken) {
    for (const Style& style : taken)
      Add(style.name, style.displayName, "the " + style.name + " style");
  }
  void Add(const std::string& id, const std::string& name, const std::string& owner) {
    ids_.emplace(id, owner);
    names_.emplace(name, owner);
  }
  void Add(const std::filesystem::path& path, const StyleFile& file) {
    Add(file.id, file.name, "the style of " + Utf8Path(path.filename()));
  }
  // The problem of a file whose id or name is given already, or nothing.
  std::optional<StyleFileProblem> Clash(const std::filesystem::path& path,
                                        const StyleFile& file) const {
    if (const auto owner = ids_.find(file.id); owner != ids_.end()) {
      return StyleFileProblem{Utf8Path(path), file.idLine,
                              "the style id '" + file.id + "' is taken by " + owner->second};
    }
    if (const auto owner = names_.find(file.name); owner != names_.end()) {
      return StyleFileProblem{Utf8Path(path), file.nameLine,
                              "the name '" + file.name + "' is taken by " + owner->second};
    }
    return std::nullopt;
  }

 private:
  std::map<std::string, std::string, std::less<>> ids_;
  std::map<std::string, std::string, std::less<>> names_;
};

using FileOutcome = std::variant<StyleFile, StyleFileProblem>;

// The file's header, or its whole text, read and checked; any failure is the file's problem.
FileOutcome ReadFile(const std::filesystem::path& path, StyleReading reading) {
  StyleFileProblem problem{Utf8Path(path), 0, {}};
  try {
    const FilePart part = reading == StyleReading::kWhole ? FilePart::kWhole : FilePart::kHeader;
    const FileBytes read = ReadStyleFileBytes(path, part);
    if (!read.bytes) {
      problem.message = read.failure;
      return problem;
    }
    StyleFileReading file =
        part == FilePart::kWhole ? ReadStyleFile(*read.bytes) : ReadStyleFileHeader(*read.bytes);
    if (file.style) {
      if (const auto refused = RefusedDrawing(*file.style)) file.error = refused;
    }
    if (!file.error) return std::move(*file.style);
    problem.line = file.error->line;
    problem.message = file.error->message;
  } catch (...) {
    problem.message = ReadFailureMessage(std::current_exception());
  }
  return problem;
}

Style MakeStyle(const std::filesystem::path& path, const StyleFile& file, StyleReading reading) {
  if (reading == StyleReading::kWhole) return std::move(*BuildStyle(file).style);
  auto drawing = std::make_shared<const FileStyleDrawing>(path, file);
  Style style{file.id, file.name, file.description, {}, drawing};
  style.admits = [drawing = drawing.get()](char32_t c) { return drawing->Admits(c); };
  return style;
}

// The file read, unless it has a problem or its id or name is taken: then the problem is kept.
std::optional<StyleFile> Usable(const std::filesystem::path& path, StyleReading reading,
                                const TakenNames& taken, std::vector<StyleFileProblem>& problems) {
  FileOutcome outcome = ReadFile(path, reading);
  if (auto* problem = std::get_if<StyleFileProblem>(&outcome)) {
    problems.push_back(std::move(*problem));
    return std::nullopt;
  }
  StyleFile& file = std::get<StyleFile>(outcome);
  if (auto clash = taken.Clash(path, file)) {
    problems.push_back(std::move(*clash));
    return std::nullopt;
  }
  return std::move(file);
}

}  // namespace

FolderStyles LoadStyleFolder(const std::filesystem::path& folder, std::span<const Style> taken,
                             StyleReading reading) {
  StyleFolderListing listing = ListStyleFolder(folder);
  FolderStyles loaded;
  loaded.problems = std::move(listing.problems);
  TakenNames names(taken);
  for (const std::filesystem::path& path : listing.files) {
    if (const auto file = Usable(path, reading, names, loaded.problems)) {
      names.Add(path, *file);
      loaded.styles.push_back(MakeStyle(path, *file, reading));
    }
  }
  return loaded;
}

FoundStyle FindFolderStyle(const std::filesystem::path& folder, std::string_view id,
                           std::span<const Style> taken) {
  StyleFolderListing listing = ListStyleFolder(folder);
  FoundStyle found;
  found.problems = std::move(listing.problems);
  TakenNames names(taken);
  for (const std::filesystem::path& path : listing.files) {
    const auto header = Usable(path, StyleReading::kHeaders, names, found.problems);
    if (!header) continue;
    if (header->id != id) {
      names.Add(path, *header);
      continue;
    }
    // The style wanted is read whole at once, so that its problem is told with the others.
    const auto whole = Usable(path, StyleReading::kWhole, names, found.problems);
    if (!whole) continue;
    found.style = MakeStyle(path, *whole, StyleReading::kWhole);
    break;
  }
  return found;
}

}  // namespace catalog
}  // namespace inscriber

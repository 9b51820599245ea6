// Builds styles from style files and reads a folder of them.
#include "style_catalog.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include "cell_drawing.h"
#include "glyph_bitmaps.h"
#include "outline_drawing.h"

namespace inscription {
namespace {

constexpr std::string_view kDefaultInk = "lll";
constexpr std::string_view kDefaultCellBlank = "`";
constexpr std::string_view kDefaultOutlineBlank = " ";

// How a style draws, from its file's header or its compact form.
struct DrawingSettings {
  DrawMode draw;
  std::optional<std::string> ink;
  std::optional<std::string> blank;
  LineKind lineKind;
  std::size_t stretch;
};

Style MakeStyle(std::string id, std::string name, std::string description,
                const DrawingSettings& settings, std::shared_ptr<const GlyphBitmaps> glyphs) {
  std::shared_ptr<const StyleDrawing> drawing;
  if (settings.draw == DrawMode::kOutline) {
    drawing = std::make_shared<OutlineDrawing>(
        std::move(glyphs), settings.lineKind, settings.stretch,
        settings.blank.value_or(std::string(kDefaultOutlineBlank)));
  } else {
    drawing = std::make_shared<CellDrawing>(
        std::move(glyphs), settings.ink.value_or(std::string(kDefaultInk)),
        settings.blank.value_or(std::string(kDefaultCellBlank)));
  }
  Style style{std::move(id), std::move(name), std::move(description), {}, std::move(drawing)};
  style.admits = [drawing = style.drawing.get()](char32_t c) { return drawing->admits(c); };
  return style;
}

std::optional<std::string> Given(std::string_view text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The file's bytes, or the problem that kept them from being read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path,
                                         StyleFileProblem& problem) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    problem.message = "cannot read the file: " + error.message();
    return std::nullopt;
  }
  if (size > kMaxStyleFileBytes) {
    problem.message = "the file is larger than 1 MiB";
    return std::nullopt;
  }
  std::ifstream stream(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  if (!stream.good() && !stream.eof()) {
    problem.message = "cannot read the file";
    return std::nullopt;
  }
  return bytes;
}

bool IsRussian(char32_t c) {
  return (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё';
}
bool IsOtherCyrillic(char32_t c) {
  return c >= 0x0400 && c <= 0x052F && !IsRussian(c);
}
bool IsLatin(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}
bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool IsPunctuation(char32_t c) {
  return c >= U'!' && c <= U'~' && !IsLatin(c) && !IsDigit(c);
}
bool IsSpace(char32_t c) {
  return c == U' ';
}

// A group of characters a style may draw, and the range that holds them all.
struct Repertoire {
  std::string_view name;
  char32_t first;
  char32_t last;
  bool (*holds)(char32_t);
};

constexpr Repertoire kRepertoires[] = {
    {"Russian letters", 0x0401, 0x0451, IsRussian},
    {"other Cyrillic letters", 0x0400, 0x052F, IsOtherCyrillic},
    {"Latin letters", U'A', U'z', IsLatin},
    {"digits", U'0', U'9', IsDigit},
    {"punctuation", U'!', U'~', IsPunctuation},
    {"space", U' ', U' ', IsSpace},
};

}  // namespace

StyleBuilding BuildStyle(std::string_view bytes) {
  StyleFileReading reading = ReadStyleFile(bytes);
  if (!reading.style) return {std::nullopt, reading.error};
  return BuildStyle(*reading.style);
}

StyleBuilding BuildStyle(const StyleFile& file) {
  StyleBuilding building;
  if (file.draw == DrawMode::kText) {
    building.error = StyleFileError{1,
                                    "draw: text is kept for the Old style's own glyph tables; "
                                    "draw a style in cells or as an outline"};
    return building;
  }
  building.style = MakeStyle(file.id, file.name, file.description,
                             {file.draw, file.ink, file.blank, file.lineKind, file.stretch},
                             std::make_shared<const GlyphBitmaps>(file));
  return building;
}

Style BuildCompiledStyle(const CompiledStyle& compiled) {
  return MakeStyle(std::string(compiled.id), std::string(compiled.name),
                   std::string(compiled.description),
                   {compiled.draw, Given(compiled.ink), Given(compiled.blank), compiled.lineKind,
                    compiled.stretch},
                   std::make_shared<const GlyphBitmaps>(compiled));
}

std::string DescribeProblem(const StyleFileProblem& problem) {
  std::string text = problem.file;
  if (problem.line != 0) text += ", line " + std::to_string(problem.line);
  return text + ": " + problem.message;
}

FolderStyles LoadStyleFolder(const std::filesystem::path& folder, std::span<const Style> taken) {
  FolderStyles loaded;
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().extension() == ".style") files.push_back(entry->path());
  }
  std::sort(files.begin(), files.end());
  const auto isTaken = [&](const std::string& id) {
    const auto same = [&id](const Style& style) { return style.name == id; };
    return std::any_of(taken.begin(), taken.end(), same) ||
           std::any_of(loaded.styles.begin(), loaded.styles.end(), same);
  };
  for (const std::filesystem::path& path : files) {
    StyleFileProblem problem{Utf8(path), 0, {}};
    const std::optional<std::string> bytes = ReadFileBytes(path, problem);
    if (!bytes) {
      loaded.problems.push_back(problem);
      continue;
    }
    StyleBuilding building = BuildStyle(*bytes);
    if (!building.style) {
      problem.line = building.error->line;
      problem.message = building.error->message;
      loaded.problems.push_back(problem);
    } else if (isTaken(building.style->name)) {
      problem.message = "the style id '" + building.style->name + "' is taken by another style";
      loaded.problems.push_back(problem);
    } else {
      loaded.styles.push_back(std::move(*building.style));
    }
  }
  return loaded;
}

std::string DrawnRepertoire(const Style& style) {
  std::string text;
  for (const Repertoire& group : kRepertoires) {
    for (char32_t c = group.first; c <= group.last; ++c) {
      if (group.holds(c) && style.admits(c)) {
        text += text.empty() ? "" : ", ";
        text += group.name;
        break;
      }
    }
  }
  return text;
}

}  // namespace inscription

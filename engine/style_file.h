// The style file: a readable text file of a header and one block per character, and its reader,
// which reports the first thing wrong in a file by line instead of failing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inscription {

// How a style turns a glyph into text.
enum class DrawMode {
  kCells,    // every cell becomes the ink or the blank string
  kOutline,  // the contour of the ink, drawn with box-drawing characters
  kBraille,  // braille patterns, each 2 cells across and 4 down
  kText,     // the rows are the characters themselves (the Old style's glyph tables)
};

// The line an outline is drawn with.
enum class LineKind { kSingle, kDouble, kHeavy, kRounded };

struct StyleGlyph {
  std::u32string characters;      // the characters this glyph draws
  std::vector<std::string> rows;  // top row first: "#" ink and "." blank, or the text itself
  std::size_t line = 0;           // where its block starts, for messages
};

struct StyleFile {
  std::string id;           // the command line's name: lower-case ASCII letters, digits, '-'
  std::string name;         // the name in the style list
  std::string description;  // one line: what it draws
  DrawMode draw = DrawMode::kCells;
  std::optional<std::string> ink;    // cells: what an ink cell becomes
  std::optional<std::string> blank;  // cells: a blank cell; outline: where no line runs
  LineKind lineKind = LineKind::kSingle;
  std::size_t stretch = 1;  // outline: characters per cell across
  std::size_t height = 0;   // rows per glyph
  std::vector<StyleGlyph> glyphs;
};

// The first thing wrong in a file: its line (1 for the file as a whole) and what is wrong.
struct StyleFileError {
  std::size_t line = 0;
  std::string message;
};

struct StyleFileReading {
  std::optional<StyleFile> style;
  std::optional<StyleFileError> error;
};

// The largest file the reader takes; a bigger one is refused before it is read.
inline constexpr std::size_t kMaxStyleFileBytes = 1 << 20;
inline constexpr std::size_t kMaxGlyphHeight = 64;
inline constexpr std::size_t kMaxGlyphWidth = 64;
inline constexpr std::size_t kMaxStretch = 4;
inline constexpr std::size_t kMaxCellStringBytes = 32;

// The first line of every style file.
inline constexpr std::string_view kStyleFileMagic = "inscriber style 1";

// Reads a whole style file. Never throws for bad content: the reading holds a style or an error.
StyleFileReading ReadStyleFile(std::string_view bytes);

}  // namespace inscription

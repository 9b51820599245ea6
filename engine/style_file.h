// The style file: a readable text file of a header and one block per character, and its reader,
// which reports the first thing wrong in a file by line instead of failing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inscriber {
inline namespace engine {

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
  std::string id;          // the command line's name: lower-case ASCII letters, digits, '-'
  std::string name;        // the name in the style list
  std::size_t idLine = 0;  // where they are given, for messages
  std::size_t nameLine = 0;
  std::string description;  // one line: what it draws
  DrawMode draw = DrawMode::kCells;
  std::size_t drawLine = 0;          // the line of "draw:", for messages about the way it draws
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
inline constexpr std::size_t kMaxGlyphs = 65536;

// The first line of every style file.
inline constexpr std::string_view kStyleFileMagic = "inscriber style 1";

// Reads a whole style file. Never throws for bad content: the reading holds a style or an error.
// Trailing spaces and tabs of a line are not part of it, except in a row drawn as text.
StyleFileReading ReadStyleFile(std::string_view bytes);

// Reads only the magic line and the header, up to the first 'glyph' line: the style has no glyphs.
// The bytes may end anywhere after that line.
StyleFileReading ReadStyleFileHeader(std::string_view bytes);

// Where the header of a file's first bytes ends: the end of its first 'glyph' line, or nothing when
// those bytes hold none.
std::optional<std::size_t> HeaderEnd(std::string_view bytes);

}  // namespace engine
}  // namespace inscriber

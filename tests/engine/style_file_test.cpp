// The style-file reader: a small file read whole, and every kind of bad file refused with its line
// and what is wrong.
#include "style_file.h"

#include <gtest/gtest.h>

#include <string>

namespace inscription {
namespace {

const std::string kHeader =
    "inscriber style 1\n"
    "; a comment\n"
    "id: dots\n"
    "name: Точки\n"
    "description: two glyphs\n"
    "draw: cells\n"
    "ink: U+2588\n"
    "blank: .\n"
    "height: 2\n";
const std::string kGlyphs =
    "\n"
    "glyph а А\n"
    "#.\n"
    ".#\n"
    "glyph U+0020\n"
    ".\n"
    ".\n";

TEST(StyleFile, ReadsHeaderAndGlyphs) {
  const StyleFileReading reading = ReadStyleFile(kHeader + kGlyphs);
  ASSERT_TRUE(reading.style) << reading.error->line << ": " << reading.error->message;
  const StyleFile& style = *reading.style;
  EXPECT_EQ(style.id, "dots");
  EXPECT_EQ(style.name, "Точки");
  EXPECT_EQ(style.draw, DrawMode::kCells);
  EXPECT_EQ(style.ink, "█");
  EXPECT_EQ(style.blank, ".");
  ASSERT_EQ(style.glyphs.size(), 2u);
  EXPECT_EQ(style.glyphs[0].characters, U"аА");
  EXPECT_EQ(style.glyphs[0].rows, (std::vector<std::string>{"#.", ".#"}));
  EXPECT_EQ(style.glyphs[0].line, 11u);
  EXPECT_EQ(style.glyphs[1].characters, U" ");
}

struct BadFile {
  const char* name;
  std::string text;
  std::size_t line;
  std::string message;  // a part of the message
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(StyleFile, RefusesBadFilesWithLineAndReason) {
  const std::string good = kHeader + kGlyphs;
  const BadFile cases[] = {
      {"empty", "", 1, "empty"},
      {"too large", std::string(kMaxStyleFileBytes + 1, 'a'), 1, "larger than 1 MiB"},
      {"not UTF-8", Replaced(good, "Точки", "\xD0\x28"), 4, "not UTF-8"},
      {"no magic line", good.substr(good.find('\n') + 1), 1, "missing header"},
      {"no id", Replaced(good, "id: dots\n", ""), 10, "no 'id:'"},
      {"no height", Replaced(good, "height: 2\n", ""), 10, "no 'height:'"},
      {"unknown key", Replaced(good, "id: dots", "colour: red"), 3, "unknown header key"},
      {"key twice", Replaced(good, "draw: cells", "name: Ещё"), 6, "given twice"},
      {"bad id", Replaced(good, "id: dots", "id: Dots!"), 3, "id must be"},
      {"bad draw", Replaced(good, "draw: cells", "draw: paint"), 6, "draw must be"},
      {"height out of range", Replaced(good, "height: 2", "height: 99"), 9, "height must be"},
      {"no glyphs", kHeader, 9, "no glyph blocks"},
      {"unequal rows", Replaced(good, "#.\n.#\n", "#.\n.##\n"), 13, "cells wide"},
      {"foreign cell", Replaced(good, "#.\n.#\n", "#.\nx#\n"), 13, "'#' for ink"},
      {"too few rows", Replaced(good, ".\n.\n", ".\n"), 15, "has 1 rows, not 2"},
      {"too many rows", Replaced(good, "#.\n.#\n", "#.\n.#\n##\n"), 14, "expected a 'glyph' line"},
      {"character twice", Replaced(good, "glyph U+0020", "glyph а"), 14, "has a glyph already"},
      {"bad glyph item", Replaced(good, "glyph U+0020", "glyph ab"), 14, "neither one character"},
      {"outline with ink", Replaced(good, "draw: cells", "draw: outline"), 8, "no ink"},
      {"braille with ink", Replaced(good, "draw: cells", "draw: braille"), 8, "no ink or blank"},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    const StyleFileReading reading = ReadStyleFile(c.text);
    ASSERT_FALSE(reading.style.has_value());
    ASSERT_TRUE(reading.error.has_value());
    EXPECT_EQ(reading.error->line, c.line) << reading.error->message;
    EXPECT_NE(reading.error->message.find(c.message), std::string::npos) << reading.error->message;
  }
}

}  // namespace
}  // namespace inscription

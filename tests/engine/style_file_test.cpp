// The style-file reader: a small file read whole or its header alone, every kind of bad file
// refused with its line and what is wrong, trailing blanks ignored, and glyphs numbered past 16
// bits up to the limit.
#include "engine/style_file.h"

#include <gtest/gtest.h>

#include <string>

#include "catalog/style_catalog.h"
#include "engine/unicode_text.h"

namespace inscriber {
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
  // The error is read only when the assertion fails, which is when there is no style to look at.
  ASSERT_TRUE(reading.style) << reading.error->line << ": " << reading.error->message;
  const StyleFile& style = *reading.style;
  EXPECT_EQ(style.id, "dots");
  EXPECT_EQ(style.name, "Точки");
  EXPECT_EQ(style.draw, DrawMode::kCells);
  EXPECT_EQ(style.ink, "█");
  EXPECT_EQ(style.blank, ".");
  ASSERT_EQ(style.glyphs.size(), 2u);
  // One glyph line can list several characters that share a drawing. Spaces separate them, which
  // is why the space itself is given by its code in the second glyph.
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

// Changes the first occurrence only, so the text in from must be specific enough to hit the
// intended line. If it does not occur, find gives npos and replace throws std::out_of_range, so an
// outdated case fails instead of testing the good file.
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
      {"8-bit CSI as the ink", Replaced(good, "U+2588", "\u009B"), 7, "control character (U+009B)"},
      {"8-bit CSI as a code", Replaced(good, "U+2588", "U+009B"), 7, "control character (U+009B)"},
      {"escape in the blank", Replaced(good, "blank: .", "blank: \x1B[41m"), 8, "(U+001B)"},
      {"right-to-left override in the name", Replaced(good, "Точки", "То\u202Eчки"), 4,
       "control character (U+202E)"},
      {"line separator in the description", Replaced(good, "two glyphs", "two\u2028glyphs"), 5,
       "control character (U+2028)"},
      {"isolate in the ink", Replaced(good, "U+2588", "U+2066"), 7, "(U+2066)"},
      {"a glyph of a line separator", Replaced(good, "glyph U+0020", "glyph U+2029"), 14,
       "cannot draw a control character (U+2029)"},
      {"trailing space does not hide a bad draw", Replaced(good, "draw: cells", "draw: paint "), 6,
       "draw must be"},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    const StyleFileReading reading = ReadStyleFile(c.text);
    // A refused file must give an error and no style. These assertions end the whole test, so the
    // cases after a failing one are not run.
    ASSERT_FALSE(reading.style.has_value());
    ASSERT_TRUE(reading.error.has_value());
    EXPECT_EQ(reading.error->line, c.line) << reading.error->message;
    // Only a part of the message is compared, so the wording around it may change freely.
    EXPECT_NE(reading.error->message.find(c.message), std::string::npos) << reading.error->message;
  }
}

// Spaces and tabs at a line's end are invisible in an editor: they change nothing.
TEST(StyleFile, TrailingSpacesAndTabsAreNotPartOfALine) {
  const std::string good = kHeader + kGlyphs;
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"after the first line", Replaced(good, "style 1\n", "style 1 \n")},
      {"after draw", Replaced(good, "draw: cells", "draw: cells ")},
      {"after height", Replaced(good, "height: 2", "height: 2 \t")},
      {"after a glyph line", Replaced(good, "glyph а А", "glyph а А  ")},
      {"after a row", Replaced(good, "#.\n.#\n", "#. \n.#\t\n")},
      {"after the blank", Replaced(good, "blank: .", "blank: . ")},
      {"a line of spaces and tabs", Replaced(good, "\nglyph а", " \t\nglyph а")},
  };
  // The untouched file is the reference: each variant must read to the same values, not merely be
  // accepted. "blank: . " must still give a one-character blank, and "#. " a row of two cells.
  const StyleFileReading plain = ReadStyleFile(good);
  ASSERT_TRUE(plain.style);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const StyleFileReading reading = ReadStyleFile(c.text);
    ASSERT_TRUE(reading.style) << reading.error->line << ": " << reading.error->message;
    EXPECT_EQ(reading.style->draw, plain.style->draw);
    EXPECT_EQ(reading.style->height, plain.style->height);
    EXPECT_EQ(reading.style->blank, plain.style->blank);
    EXPECT_EQ(reading.style->glyphs[0].characters, plain.style->glyphs[0].characters);
    EXPECT_EQ(reading.style->glyphs[0].rows, plain.style->glyphs[0].rows);
  }
}

TEST(StyleFile, HeaderAloneIsReadWithoutTheGlyphs) {
  const std::string good = kHeader + kGlyphs;
  // The second row is now three cells wide against two in the first, a fault that only reading the
  // glyphs can reveal.
  const std::string badGlyphs = Replaced(good, "#.\n.#\n", "#.\n.##\n");
  ASSERT_FALSE(ReadStyleFile(badGlyphs).style);
  const StyleFileReading header = ReadStyleFileHeader(badGlyphs);
  ASSERT_TRUE(header.style) << header.error->message;
  EXPECT_EQ(header.style->id, "dots");
  EXPECT_EQ(header.style->idLine, 3u);
  EXPECT_EQ(header.style->nameLine, 4u);
  EXPECT_TRUE(header.style->glyphs.empty());

  // A bad header is told at the same line as when the whole file is read.
  const std::string noHeight = Replaced(good, "height: 2\n", "");
  EXPECT_EQ(ReadStyleFileHeader(noHeight).error->line, ReadStyleFile(noHeight).error->line);
  // The header ends with the keyword of the first glyph line, wherever the bytes are cut after it.
  EXPECT_EQ(HeaderEnd(good), good.find("glyph а") + 5);
  EXPECT_EQ(HeaderEnd(kHeader), std::nullopt);
  EXPECT_EQ(HeaderEnd("glyph а\n"), std::nullopt) << "the first line is never a glyph line";
}

// A file of `count` glyphs of one row each, glyph k drawing U+10000 + k with the pattern k % 4.
std::string ManyGlyphs(std::size_t count) {
  const char* patterns[] = {"...", "#..", ".#.", "##."};
  std::string text = "inscriber style 1\nid: many\nname: Много\ndraw: cells\nheight: 1\n";
  // The header takes five lines and each glyph two, so glyph k has its glyph line at 6 + 2k.
  // Neighbouring glyphs get different patterns, so a glyph number off by one draws a visibly
  // different row.
  for (std::size_t k = 0; k < count; ++k) {
    text += "glyph ";
    AppendUtf8(text, static_cast<char32_t>(0x10000 + k));
    text += "\n";
    text += patterns[k % 4];
    text += "\n";
  }
  return text;
}

TEST(StyleFile, GlyphsPastSixteenBitsDrawTheirOwnRowsUpToTheLimit) {
  const std::string most = ManyGlyphs(kMaxGlyphs);
  // Each glyph takes 15 bytes, four of them for its character, so 65,536 glyphs need 983,040 bytes
  // plus a short header, under the 1,048,576 allowed. The glyph limit can therefore be reached
  // before the size limit.
  ASSERT_LE(most.size(), kMaxStyleFileBytes);
  const StyleBuilding built = BuildStyle(most);
  ASSERT_TRUE(built.style) << built.error->message;
  // Draws a single character with the default ink and blank, as the header sets neither. The
  // patterns follow from k % 4: 65,535 gives 3, "##.", drawn as "llllll"; 65,534 gives 2, ".#.",
  // drawn as "`lll"; 1 gives "#..", drawn as "lll" once its blanks are trimmed.
  const auto drawn = [&](char32_t character) {
    const RenderedWord rendered = RenderWord(*built.style, std::u32string(1, character));
    return rendered.inscription.pageRows;
  };
  // Glyph 65,535 was the number that meant "none"; glyph 65,534 the last one before it.
  EXPECT_EQ(drawn(0x10000 + 0xFFFF), std::vector<std::string>{"llllll"});
  EXPECT_EQ(drawn(0x10000 + 0xFFFE), std::vector<std::string>{"`lll"});
  EXPECT_EQ(drawn(0x10000 + 1), std::vector<std::string>{"lll"});

  const StyleFileReading tooMany = ReadStyleFile(ManyGlyphs(kMaxGlyphs + 1));
  ASSERT_FALSE(tooMany.style);
  // The first glyph over the limit has k = 65,536, so its glyph line is 6 + 2 * 65,536 = 131,078.
  EXPECT_EQ(tooMany.error->line, 6 + 2 * kMaxGlyphs);
  EXPECT_NE(tooMany.error->message.find("at most 65536 glyphs"), std::string::npos);
}

TEST(StyleFile, DrawnAsTextIsRefusedAtItsOwnLine) {
  const std::string text = Replaced(
      Replaced(kHeader + "glyph а\nаб\nвг\n", "draw: cells", "draw: text"), "ink: U+2588\n", "");
  const StyleBuilding built = BuildStyle(Replaced(text, "blank: .\n", ""));
  ASSERT_FALSE(built.style);
  EXPECT_EQ(built.error->line, 6u);
  EXPECT_NE(built.error->message.find("draw: text"), std::string::npos);
}

}  // namespace
}  // namespace inscriber

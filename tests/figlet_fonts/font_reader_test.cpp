// The font reader: every part of the format read as FIGlet reads it, packed fonts, and a damaged
// file refused with its line and reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalog/style_folder.h"
#include "engine/html_text.h"
#include "figlet_fonts/figlet_font.h"
#include "figlet_fonts/font_folder.h"
#include "figlet_fonts/font_styles.h"
#include "tests/support/file_bytes.h"

namespace inscriber::figlet {
namespace {

const std::filesystem::path kFixtures = FIXTURES_DIR;

std::string Fixture(const std::string& name) {
  return testing::ReadFileBytes(kFixtures / name);
}

// The rows of a glyph, joined by '|'.
std::string Rows(const FigletFont& font, long code) {
  // find gives the index that Row takes, or nothing for a code the font lacks; "(none)" then shows
  // in the failed comparison.
  const auto glyph = font.find(code);
  if (!glyph) return "(none)";
  std::string text;
  for (std::size_t y = 0; y < font.height; ++y) {
    // The cast keeps only the low byte, so this helper suits glyphs drawn in ASCII characters.
    for (const char32_t c : font.Row(*glyph, y)) text += static_cast<char>(c);
    if (y + 1 < font.height) text += '|';
  }
  return text;
}

TEST(FontReader, ReadsTheHeaderCommentsAndEveryKindOfCodeTag) {
  const FontReading reading = ReadFigletFont(Fixture("tiny.flf"));
  ASSERT_TRUE(reading.font) << reading.error->message;
  const FigletFont& font = *reading.font;
  EXPECT_EQ(font.kind, FontKind::kFiglet);
  EXPECT_EQ(font.hardblank, U'$');
  EXPECT_EQ(font.height, 3u);
  EXPECT_EQ(font.HorizontalLayout(), kFitting);
  EXPECT_EQ(font.comments,
            (std::vector<std::string>{"tiny: a test font, each glyph its character in a box",
                                      "second comment line"}));
  // Row still holds the hardblank '$'; it becomes a space only when a word is drawn, as the
  // drawing tests below check.
  EXPECT_EQ(Rows(font, 'A'), "AA|AA|$$");    // endmarks gone, the last row's two as well
  EXPECT_EQ(Rows(font, 223), "xx|xx|$$");    // the last German character
  EXPECT_EQ(Rows(font, 1041), "BB|BB|..");   // decimal
  // The leading 0 makes this an octal literal: 02040 is 1056 in decimal, the letter Р.
  EXPECT_EQ(Rows(font, 02040), "aa|aa|..");  // octal
  EXPECT_EQ(Rows(font, 0x431), "bb|bb|..");  // hexadecimal
  EXPECT_EQ(Rows(font, -5), "nn|nn|..");     // negative: kept, never drawn
}

TEST(FontReader, PackedFontsReadAsThePlainOne) {
  const FontReading plain = ReadFigletFont(Fixture("tiny.flf"));
  for (const std::string name : {"tiny-deflated.zip", "tiny-stored.zip"}) {
    SCOPED_TRACE(name);
    const FontReading packed = ReadFigletFont(Fixture(name));
    ASSERT_TRUE(packed.font) << packed.error->message;
    // The loop below walks the plain font's codes, so a surplus glyph in the packed font would
    // show only in this count.
    ASSERT_EQ(packed.font->Codes().size(), plain.font->Codes().size());
    for (const auto& [code, glyph] : plain.font->Codes()) {
      EXPECT_EQ(Rows(*packed.font, code), Rows(*plain.font, code));
    }
  }
}

TEST(FontReader, TheFullLayoutOrElseTheOldOneGivesTheLayout) {
  // The numbers are height, baseline, longest line, old layout and comment count, then optionally
  // print direction and full layout. An old layout of -1 is full width, 0 is fitting, and a
  // positive one is smushing with its rule bits: 47 is 32 + 15, and the 32 is dropped. A full
  // layout replaces the old one, so 15 followed by a full 0 gives 0. Of 24463 only the low eight
  // bits are horizontal: 24463 - 95 * 256 = 143, which is 128 + 15.
  const struct {
    const char* header;
    int layout;
  } cases[] = {
      {"flf2a$ 1 1 4 -1 0", 0},
      {"flf2a$ 1 1 4 0 0", kFitting},
      {"flf2a$ 1 1 4 15 0", kSmushing | 15},
      {"flf2a$ 1 1 4 47 0", kSmushing | 15},  // the hard-blank rule only in the full layout
      {"flf2a$ 1 1 4 15 0 0 0", 0},
      {"flf2a$ 1 1 4 15 0 0 24463", 128 | 15},
  };
  for (const auto& [header, layout] : cases) {
    SCOPED_TRACE(header);
    std::string font = std::string(header) + "\n";
    // At height 1 the only row is also the last, hence two endmarks. These 95 ASCII glyphs are all
    // there is, and the font must read without the seven German ones.
    for (int c = 32; c < 127; ++c) font += "x@@\n";
    const FontReading reading = ReadFigletFont(font);
    ASSERT_TRUE(reading.font) << reading.error->message;
    EXPECT_EQ(reading.font->HorizontalLayout(), layout);
  }
}

// A font of height 2 with the lines given after the header and the 102 required glyphs (lines 2
// to 205).
std::string FontWith(const std::string& header, const std::string& after) {
  std::string font = header + "\n";
  for (int c = 0; c < 102; ++c) font += "x@\nx@@\n";
  return font + after;
}

TEST(FontReader, ADamagedFontNamesItsLineAndWhatIsWrong) {
  const std::string tiny = Fixture("tiny.flf");
  const struct {
    const char* name;
    std::string bytes;
    std::size_t line;
    const char* reason;
  } cases[] = {
      {"not a font", "inscriber style 1\n", 1, "starts with neither 'flf2a' nor 'tlf2a'"},
      {"truncated header", "flf2a$ 6 5 16\n", 1, "the header is cut short"},
      {"header without a hardblank", "flf2a", 1, "no hardblank"},
      {"height out of range", "flf2a$ 0 1 4 0 0\n", 1, "height must be 1 to 256"},
      {"number that is not one", "flf2a$ 2 x 4 0 0\n", 1, "baseline 'x' is not a number"},
      {"control character in a message", "flf2a$ 2 \x1B[2J 4 0 0\n", 1, "'U+001B[2J'"},
      {"comments beyond the end", "flf2a$ 2 1 4 0 9\nonly one\n", 2, "promises 9 comment lines"},
      {"wrong height", FontWith("flf2a$ 3 1 4 0 0", ""), 205,
       "ends before the glyph of code 100 'd'"},
      {"missing endmark", FontWith("flf2a$ 2 1 4 0 0", "1040\nx@\n   \nx@@\n"), 208,
       "has no endmark"},
      {"code tag out of range", FontWith("flf2a$ 2 1 4 0 0", "4294967296\nx@\nx@@\n"), 206,
       "expected a code tag"},
      {"code tag -1", FontWith("flf2a$ 2 1 4 0 0", "-1\nx@\nx@@\n"), 206, "-1 is out of range"},
      {"ends before the ASCII glyphs", tiny.substr(0, tiny.find("\n##@")), 12,
       "ends before the glyph of code 35 '#'"},
      {"TOIlet font not UTF-8", "tlf2a$ 1 1 4 0 0\n\xFF@@\n", 2, "is not"},
      {"zip of two files", Fixture("two-members.zip"), 1, "holds 2 files"},
      {"zip bomb by its size", Fixture("bomb-declared.zip"), 1, "larger than the limit"},
      {"zip bomb that lies", Fixture("bomb-lying.zip"), 1, "unpacks to more than the limit"},
      {"larger than 8 MiB", std::string(kMaxFontFileBytes + 1, 'x'), 1, "larger than 8 MiB"},
  };
  for (const auto& [name, bytes, line, reason] : cases) {
    SCOPED_TRACE(name);
    const FontReading reading = ReadFigletFont(bytes);
    ASSERT_TRUE(reading.error);
    EXPECT_EQ(reading.error->line, line) << reading.error->message;
    EXPECT_NE(reading.error->message.find(reason), std::string::npos) << reading.error->message;
    // A message can quote text from the font, and a terminal would obey a raw escape character;
    // the header case above expects it spelled out as U+001B.
    EXPECT_EQ(reading.error->message.find('\x1B'), std::string::npos);
  }
}

TEST(FontReader, AGlyphThatWouldPrintControlCharactersIsLeftOut) {
  const FontReading reading =
      ReadFigletFont(FontWith("flf2a$ 2 1 4 0 0", "1040\n\x1B[31m@\nx@@\n"));
  ASSERT_TRUE(reading.font) << reading.error->message;
  // Only the offending glyph is dropped; the font is still read and keeps its others.
  EXPECT_FALSE(reading.font->find(1040));
  EXPECT_TRUE(reading.font->find('x'));
}

TEST(FontReader, RowsAreDecodedAsTheirFileIsWritten) {
  // A .tlf is UTF-8; a .flf that is not UTF-8 is one character a byte.
  const FontReading toilet = ReadFigletFont(FontWith("tlf2a$ 2 1 4 0 0", "1040\n█▀@\n ▄$@@\n"));
  ASSERT_TRUE(toilet.font) << toilet.error->message;
  const std::size_t block = *toilet.font->find(1040);
  EXPECT_EQ(toilet.font->Row(block, 0), U"█▀");
  EXPECT_EQ(toilet.font->Row(block, 1), U" ▄$");
  const FontReading latin1 =
      ReadFigletFont(FontWith("flf2a$ 2 1 4 0 0", "233\n\xE9\xE9@\n\xE9@@\n"));
  ASSERT_TRUE(latin1.font) << latin1.error->message;
  // A lone E9 byte is not valid UTF-8, so each one becomes the Latin-1 character of the same
  // number.
  EXPECT_EQ(latin1.font->Row(*latin1.font->find(233), 0), U"\u00E9\u00E9");
  // A C1 control in UTF-8 leaves its glyph out, as a C0 one does.
  EXPECT_FALSE(
      ReadFigletFont(FontWith("tlf2a$ 2 1 4 0 0", "1040\n\u0085@\nx@@\n")).font->find(1040));
}

// The rows of a word in a font style, as the clipboard and the page get them.
std::vector<std::pair<std::string, std::string>> Drawn(const Style& style,
                                                       const std::u32string& word) {
  std::vector<std::pair<std::string, std::string>> rows;
  RenderRows(style, AdmitLetters(word, style.admits), {},
             [&rows](std::string_view page, std::string_view clipboard) {
               // The pair holds the clipboard text first and the page text second, the reverse of
               // the callback's parameters, and its strings are copies of the views passed in.
               rows.emplace_back(clipboard, page);
             });
  return rows;
}

TEST(FontDrawing, EveryLayoutWritesHardblanksAsSpacesAndEscapesThePage) {
  const StyleBuilding building =
      BuildFontStyle(FontWith("flf2a$ 2 1 4 0 0", "1040\n<&$ \"@\n>  a@@\n"), "markup.flf");
  ASSERT_TRUE(building.style);
  const std::u32string word = U"\u0410\u0410x";
  // U+0410 is code 1040. In its first row the hardblank turns into a second space, which makes
  // five cells a letter, and the x adds one more.
  EXPECT_EQ(Drawn(WithLayout(*building.style, LayoutOverride::kFull), word)[0].first,
            "<&  \"<&  \"x");
  for (const auto layout : {LayoutOverride::kFull, LayoutOverride::kFit, LayoutOverride::kSmush}) {
    SCOPED_TRACE(static_cast<int>(layout));
    const auto rows = Drawn(WithLayout(*building.style, layout), word);
    ASSERT_EQ(rows.size(), 2u);
    // The glyph has characters that HTML reserves in both rows, so page text left unescaped would
    // fail here.
    for (const auto& [clipboard, page] : rows) EXPECT_EQ(page, RowEscaped(clipboard));
  }
}

TEST(FontDrawing, ACodeDefinedTwiceIsDrawnWithItsLaterGlyphInEveryLayout) {
  const StyleBuilding building =
      BuildFontStyle(FontWith("flf2a$ 2 1 4 0 0", "1040\nA@\nA@@\n1040\nB@\nB@@\n"), "twice.flf");
  ASSERT_TRUE(building.style);
  for (const auto layout : {LayoutOverride::kFull, LayoutOverride::kFit, LayoutOverride::kSmush}) {
    SCOPED_TRACE(static_cast<int>(layout));
    const auto rows = Drawn(WithLayout(*building.style, layout), U"\u0410");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first, "B");
    EXPECT_EQ(rows[1].first, "B");
  }
}

class StyleFolderWithFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps simultaneous runs apart. Tests within one process share the path, so
    // TearDown has to remove the folder for the next one.
    folder_ = std::filesystem::temp_directory_path() /
              ("figlet_fonts_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(StyleFolderWithFonts, FontsBecomeStylesAndBadOnesAreNamedAndSkipped) {
  std::filesystem::copy_file(kFixtures / "tiny.flf", folder_ / "Tiny Font.flf");
  // A zip is recognised by its bytes, so it can carry a font's extension, and its style is named
  // after this file.
  std::filesystem::copy_file(kFixtures / "tiny-deflated.zip", folder_ / "packed.tlf");
  std::filesystem::copy_file(kFixtures / "two-members.zip", folder_ / "two.flf");
  // A 100 MB file is refused by its size before a byte of it is read.
  std::filesystem::resize_file((std::ofstream(folder_ / "huge.flf"), folder_ / "huge.flf"),
                               100'000'000);

  const FolderStyles loaded = LoadFontFolder(folder_, {});
  ASSERT_EQ(loaded.styles.size(), 2u);  // in name order, capitals first
  // The id comes from the file name, without its extension, in lower case and with a hyphen for
  // the space.
  EXPECT_EQ(loaded.styles[0].name, "tiny-font");
  EXPECT_EQ(loaded.styles[1].name, "packed");
  // The three letters are the fixture's code tags 1041, 1056 and 1073.
  EXPECT_NE(loaded.styles[0].description.find("FIGlet font Tiny Font.flf, 3 rows high; Russian "
                                              "letters Б Р б"),
            std::string::npos)
      << loaded.styles[0].description;
  ASSERT_EQ(loaded.problems.size(), 2u);
  EXPECT_EQ(DescribeProblem(loaded.problems[0]),
            (folder_ / "huge.flf").string() + ": the file is larger than 8 MiB");
  EXPECT_EQ(DescribeProblem(loaded.problems[1]),
            (folder_ / "two.flf").string() + ", line 1: the archive holds 2 files, not one font");
}

}  // namespace
}  // namespace inscriber::figlet

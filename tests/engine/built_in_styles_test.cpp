// Every built-in style against the rules a style keeps: the two classic styles admit what their
// admission tests admit, and every font style is its file in engine/styles/ glyph for glyph and
// keeps its height, its gap column and a set of characters within the repertoire that holds the
// whole Russian alphabet; no style draws two Russian letters that differ by a mark alike, and a
// braille style writes nothing but braille patterns.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "catalog/style_catalog.h"
#include "catalog/styles.h"
#include "engine/alphabets.h"
#include "engine/embedded_style_files.h"
#include "engine/font_styles_data.h"
#include "engine/glyph_bitmaps.h"
#include "engine/old_style_font.h"
#include "engine/standard_font.h"
#include "engine/style_file.h"
#include "engine/unicode_text.h"

namespace inscriber {
namespace {

// The characters a font style may draw, written out apart from the generator's own list.
bool InRepertoire(char32_t c) {
  const bool cyrillic = c >= 0x0400 && c <= 0x04FF;
  const bool ascii = c >= 0x20 && c <= 0x7E;
  const std::u32string quotes = U"«»–—…№‘’“”„";
  return cyrillic || ascii || quotes.find(c) != std::u32string::npos;
}

std::u32string RussianAlphabetAndDigits() {
  std::u32string letters = U"Ёё 0123456789";
  for (char32_t c = U'А'; c <= U'я'; ++c) letters.push_back(c);
  return letters;
}

TEST(BuiltInStyles, ClassicStylesComeFirstAndAdmitWhatTheyDid) {
  ASSERT_GE(BuiltInStyles().size(), 12u);
  EXPECT_EQ(BuiltInStyles()[0].name, "standard");
  EXPECT_EQ(BuiltInStyles()[1].name, "old");
  EXPECT_EQ(Styles().size(), 2u);
  for (char32_t c = 0; c < 0x3000; ++c) {
    const auto code = ToLetterCode(c);
    EXPECT_EQ(Styles()[0].admits(c), code && IsStandardChar(*code)) << static_cast<unsigned>(c);
    EXPECT_EQ(Styles()[1].admits(c), code && IsOldStyleChar(*code)) << static_cast<unsigned>(c);
  }
}

// The font style files in list order, read with the program's own reader.
std::vector<StyleFile> FontStyleFiles() {
  std::vector<StyleFile> files;
  std::ifstream list(std::string(STYLES_DIR) + "/font_styles.list");
  for (std::string name; std::getline(list, name);) {
    if (name.empty() || name.starts_with(';')) continue;
    std::ifstream file(std::string(STYLES_DIR) + "/" + name, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    StyleFileReading reading = ReadStyleFile(text);
    if (!reading.style)
      ADD_FAILURE() << name << ", line " << reading.error->line << ": " << reading.error->message;
    else
      files.push_back(std::move(*reading.style));
  }
  return files;
}

// A style file in engine/styles/, read with the program's own reader.
StyleFile ReadSourceFile(const std::string& name) {
  std::ifstream file(std::string(STYLES_DIR) + "/" + name, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), {});
  StyleFileReading reading = ReadStyleFile(text);
  if (!reading.style) {
    ADD_FAILURE() << name << ", line " << reading.error->line << ": " << reading.error->message;
    return {};
  }
  return std::move(*reading.style);
}

TEST(BuiltInStyles, ClassicStylesAreTheirFilesAsCompiled) {
  for (const std::string name : {"standard.style", "old.style", "old-final.style"}) {
    SCOPED_TRACE(name);
    const StyleFile source = ReadSourceFile(name);
    const StyleFile& built = ReadEmbeddedStyleFile(name);
    EXPECT_EQ(built.id, source.id);
    EXPECT_EQ(built.name, source.name);
    EXPECT_EQ(built.description, source.description);
    EXPECT_EQ(built.draw, source.draw);
    EXPECT_EQ(built.ink, source.ink);
    EXPECT_EQ(built.blank, source.blank);
    EXPECT_EQ(built.height, source.height);
    ASSERT_EQ(built.glyphs.size(), source.glyphs.size());
    for (std::size_t i = 0; i < source.glyphs.size(); ++i) {
      // A glyph drawn in cells keeps its characters in code order, one drawn as text as written.
      std::u32string characters = source.glyphs[i].characters;
      if (source.draw != DrawMode::kText) std::sort(characters.begin(), characters.end());
      EXPECT_EQ(built.glyphs[i].characters, characters);
      EXPECT_EQ(built.glyphs[i].rows, source.glyphs[i].rows) << "glyph " << i;
    }
    // The header as written, up to the first glyph: what a font made from the style credits.
    const std::string_view header = EmbeddedStyleFileText(name);
    EXPECT_TRUE(header.starts_with(kStyleFileMagic));
    const StyleFileReading read = ReadStyleFileHeader(std::string(header) + "glyph A\n");
    ASSERT_TRUE(read.style.has_value());
    EXPECT_EQ(read.style->id, source.id);
  }
  EXPECT_THROW(ReadEmbeddedStyleFile("tiny.style"), std::logic_error);
}

TEST(BuiltInStyles, EveryFontStyleKeepsTheRulesAndIsItsFile) {
  const std::vector<StyleFile> files = FontStyleFiles();
  const auto compiled = CompiledFontStyles();
  ASSERT_EQ(files.size(), compiled.size());
  ASSERT_GE(files.size(), 10u);
  std::set<std::string> ids = {"standard", "old", "old-final"};
  for (std::size_t i = 0; i < files.size(); ++i) {
    const StyleFile& file = files[i];
    SCOPED_TRACE(file.id);
    EXPECT_TRUE(ids.insert(file.id).second) << "ids are unique";
    EXPECT_EQ(file.id, compiled[i].id);
    EXPECT_EQ(file.name, compiled[i].name);
    EXPECT_EQ(file.description, compiled[i].description);
    EXPECT_EQ(file.draw, compiled[i].draw);
    EXPECT_EQ(file.ink.value_or(""), compiled[i].ink);
    EXPECT_EQ(file.blank.value_or(""), compiled[i].blank);
    EXPECT_EQ(file.stretch, compiled[i].stretch);
    ASSERT_NE(FindStyle(file.id), nullptr);
    const Style& style = *FindStyle(file.id);

    const GlyphBitmaps fromFile(file);
    const GlyphBitmaps builtIn(compiled[i]);
    ASSERT_EQ(fromFile.Height(), builtIn.Height());
    std::size_t firstInkRow = fromFile.Height();
    bool inkInLastRow = false;
    for (char32_t c = 0; c < 0x3000; ++c) {
      const auto glyph = fromFile.find(c);
      EXPECT_EQ(style.admits(c), glyph.has_value()) << static_cast<unsigned>(c);
      if (!glyph) continue;
      EXPECT_TRUE(InRepertoire(c)) << static_cast<unsigned>(c);
      const std::size_t width = fromFile.Width(*glyph);
      ASSERT_EQ(builtIn.Width(*builtIn.find(c)), width) << static_cast<unsigned>(c);
      EXPECT_GE(width, 2u);
      for (std::size_t y = 0; y < fromFile.Height(); ++y) {
        EXPECT_EQ(builtIn.Row(*builtIn.find(c), y), fromFile.Row(*glyph, y));
        EXPECT_FALSE(fromFile.Ink(*glyph, width - 1, y)) << "the last column is the gap";
      }
      for (std::size_t y = 0; y < firstInkRow; ++y) {
        if (fromFile.Row(*glyph, y) != 0) firstInkRow = y;
      }
      inkInLastRow |= fromFile.Row(*glyph, fromFile.Height() - 1) != 0;
    }
    // A braille style's letters are lowered to sit on the bottom of a band of four rows.
    const std::size_t blankRowsAbove = file.draw == DrawMode::kBraille ? 3 : 0;
    EXPECT_LE(firstInkRow, blankRowsAbove) << "no row is blank in every glyph";
    EXPECT_TRUE(inkInLastRow) << "no row is blank in every glyph";
    for (const char32_t c : RussianAlphabetAndDigits()) {
      EXPECT_TRUE(style.admits(c)) << static_cast<unsigned>(c);
    }
  }
}

TEST(BuiltInStyles, BrailleStylesWriteOnlyBraillePatterns) {
  // Every pattern, the blank U+2800 too, has one advance in a font, so the columns stay aligned in
  // a proportional font only while nothing else is written.
  std::u32string everything;
  for (char32_t c = 0x20; c < 0x3000; ++c) everything.push_back(c);
  std::size_t brailleStyles = 0;
  for (const CompiledStyle& compiled : CompiledFontStyles()) {
    if (compiled.draw != DrawMode::kBraille) continue;
    ++brailleStyles;
    SCOPED_TRACE(compiled.id);
    const Inscription drawn = RenderWord(*FindStyle(compiled.id), everything).inscription;
    EXPECT_FALSE(drawn.characterRows.has_value()) << "the page gets the clipboard's rows";
    for (const std::string& row : drawn.pageRows) {
      for (const char32_t c : DecodeUtf8(row).text) {
        EXPECT_TRUE(c >= 0x2800 && c <= 0x28FF) << static_cast<unsigned>(c);
      }
    }
  }
  EXPECT_GE(brailleStyles, 3u);
}

TEST(BuiltInStyles, NoTwoStylesDrawTheAlphabetAlike) {
  // Two fonts of one family can carry the same bitmaps at a size: such a style adds a name, not a
  // look.
  const std::u32string alphabet =
      U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
  std::set<std::vector<std::string>> looks;
  for (const Style& style : BuiltInStyles()) {
    EXPECT_TRUE(looks.insert(RenderWord(style, alphabet).inscription.pageRows).second)
        << style.name << " draws the alphabet as an earlier style does";
  }
}

TEST(BuiltInStyles, LettersThatDifferByAMarkDrawDifferently) {
  // Ё, Й and Щ are Е, И and Ш with a mark, and Ъ and Ы are Ь with one; a small font can lose the
  // mark or crowd it into the letter, and the word then reads as another.
  const std::u32string groups[] = {U"ЕЁ", U"её", U"ИЙ", U"ий", U"ШЩ", U"шщ", U"ЬЪЫ", U"ьъы"};
  for (const Style& style : BuiltInStyles()) {
    SCOPED_TRACE(style.name);
    for (const std::u32string& group : groups) {
      for (std::size_t i = 0; i < group.size(); ++i) {
        for (std::size_t j = i + 1; j < group.size(); ++j) {
          EXPECT_NE(RenderWord(style, group.substr(i, 1)).inscription.pageRows,
                    RenderWord(style, group.substr(j, 1)).inscription.pageRows)
              << EncodeUtf8(group.substr(i, 1)) << " and " << EncodeUtf8(group.substr(j, 1))
              << " draw alike";
        }
      }
    }
  }
}

// What each font style lacks of the Cyrillic alphabets, stated here on its own, so that the list's
// "in full" and "lacks" (and the README, which says the same) are checked against it.
TEST(BuiltInStyles, EachFontStyleLacksOnlyTheLettersItIsSaidToLack) {
  const std::u32string kazakhAndTatar = U"ӘҒҚҢӨҰҮҺҖәғқңөұүһҗ";
  const struct {
    const char* name;
    std::u32string lacks;
    std::string listed;  // the end of what --list-styles says it draws
  } cases[] = {
      {"tiny", U"Ңң", "space; lacks Kazakh Ң ң, Tatar Ң ң"},
      {"mosaic", U"Ңң", "space; lacks Kazakh Ң ң, Tatar Ң ң"},
      {"blue-mosaic", U"Ңң", "space; lacks Kazakh Ң ң, Tatar Ң ң"},
      {"black-mosaic", U"Ңң", "space; lacks Kazakh Ң ң, Tatar Ң ң"},
      {"polka-dots", U"Ңң", "space; lacks Kazakh Ң ң, Tatar Ң ң"},
      {"shade", U"Ңң", "space; lacks Kazakh Ң ң, Tatar Ң ң"},
      {"typewriter", kazakhAndTatar, "Ұ Ү Һ ә ғ қ ң ө ұ ү һ, Tatar Ә Җ Ң Ө Ү Һ ә җ ң ө ү һ"},
      {"outline", kazakhAndTatar, "Ұ Ү Һ ә ғ қ ң ө ұ ү һ, Tatar Ә Җ Ң Ө Ү Һ ә җ ң ө ү һ"},
      {"rounded", kazakhAndTatar, "Ұ Ү Һ ә ғ қ ң ө ұ ү һ, Tatar Ә Җ Ң Ө Ү Һ ә җ ң ө ү һ"},
      {"neat", U"", "Kazakh, Tatar, Latin letters in full, digits, punctuation, space"},
      {"bold", U"", "Kazakh, Tatar, Latin letters in full, digits, punctuation, space"},
      {"terminal", U"", "Kazakh, Tatar, Latin letters in full, digits, punctuation, space"},
      {"poster", U"", "Kazakh, Tatar, Latin letters in full, digits, punctuation, space"},
      {"unicode", U"", "Kazakh, Tatar, Latin letters in full, digits, punctuation, space"},
      {"thin-outline", U"", "Kazakh, Tatar, Latin letters in full, digits, punctuation, space"},
      {"heavy-outline", U"", "Kazakh, Tatar, Latin letters in full, digits, punctuation, space"},
      {"braille", U"", "Kazakh, Tatar, Latin letters in full, digits, punctuation, space"},
      {"thin-braille", U"", "Kazakh, Tatar, Latin letters in full, digits, punctuation, space"},
      {"large-braille", U"", "Kazakh, Tatar, Latin letters in full, digits, punctuation, space"},
  };
  ASSERT_EQ(std::size(cases) + 2, BuiltInStyles().size());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Style& style = *FindStyle(c.name);
    std::u32string lacks;
    for (const Alphabet& alphabet : Alphabets()) {
      for (const char32_t letter : LettersOf(alphabet)) {
        if (!style.admits(letter) && lacks.find(letter) == std::u32string::npos) {
          lacks.push_back(letter);
        }
      }
    }
    std::u32string expected = c.lacks;
    std::sort(expected.begin(), expected.end());
    std::sort(lacks.begin(), lacks.end());
    EXPECT_EQ(EncodeUtf8(lacks), EncodeUtf8(expected));
    EXPECT_TRUE(
        DrawnRepertoire(style).starts_with("Russian, Ukrainian, Belarusian, Serbian, Macedonian, "))
        << DrawnRepertoire(style);
    EXPECT_TRUE(DrawnRepertoire(style).ends_with(c.listed)) << DrawnRepertoire(style);
  }
}

}  // namespace
}  // namespace inscriber

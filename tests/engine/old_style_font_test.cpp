// Both Old-style fonts whole: codes, rows, widths, characters, band edges, and how the final form
// differs from the inner form letter by letter.
#include "engine/old_style_font.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/letter_codes.h"
#include "engine/unicode_text.h"

namespace inscriber {
namespace {

using Rows = std::array<std::u32string, kOldStyleRowCount>;

// A box character takes three bytes in UTF-8. Decoded, it is one element, so size() counts columns
// and back() is the character at the right edge.
Rows Decode(const OldStyleGlyph& glyph) {
  Rows rows;
  for (std::size_t i = 0; i < kOldStyleRowCount; ++i) rows[i] = DecodeUtf8(glyph.rows[i]).text;
  return rows;
}

// The letter must have a code, because the result is dereferenced unchecked. The callers pass
// Russian letters and digits.
LetterCode Code(char32_t letter) {
  return *ToLetterCode(letter);
}

// The codes both fonts draw, and the letter that names each glyph: a capital shares its glyph with
// its small letter, Ё with ё; each digit has its own.
std::map<int, char32_t> ExpectedGlyphOwners() {
  // The map ends up with 76 codes, two for each of the 33 letters and one for each of the 10
  // digits, and they name 43 owners.
  std::map<int, char32_t> owners;
  for (char32_t c = U'А'; c <= U'Я'; ++c) {
    owners[Code(c)] = c;
    // In Unicode a small letter from а to я stands 32 after its capital, so А at U+0410 gives а at
    // U+0430.
    owners[Code(c + 32)] = c;
  }
  // Ё lies outside the run from А to Я, so the loop does not reach it.
  owners[168] = owners[184] = U'Ё';
  for (char32_t c = U'0'; c <= U'9'; ++c) owners[Code(c)] = c;
  return owners;
}

// Compares addresses, not drawings: a small letter must find the very glyph object of its capital.
// The count of 43 then shows that no two owners share one, since a merged pair would make the set
// smaller.
void ExpectSameGlyphForSharedLetters(const OldStyleGlyph* (*find)(LetterCode)) {
  std::set<const OldStyleGlyph*> glyphs;
  for (const auto& [code, owner] : ExpectedGlyphOwners()) {
    EXPECT_EQ(find(static_cast<LetterCode>(code)), find(Code(owner))) << code;
    glyphs.insert(find(static_cast<LetterCode>(code)));
  }
  EXPECT_EQ(glyphs.size(), 43u);
}

TEST(OldStyleFonts, DrawExactlyTheAdmittedCodes) {
  const auto owners = ExpectedGlyphOwners();
  for (int code = 0; code < 256; ++code) {
    const bool drawn = owners.contains(code);
    const auto letter = static_cast<LetterCode>(code);
    EXPECT_EQ(FindOldStyleInnerGlyph(letter) != nullptr, drawn) << code;
    EXPECT_EQ(FindOldStyleFinalGlyph(letter) != nullptr, drawn) << code;
    EXPECT_EQ(IsOldStyleChar(letter), drawn) << code;
  }
  EXPECT_EQ(OldStyleInnerGlyphs().size(), 43u);
  EXPECT_EQ(OldStyleFinalGlyphs().size(), 43u);
  ExpectSameGlyphForSharedLetters(FindOldStyleInnerGlyph);
  ExpectSameGlyphForSharedLetters(FindOldStyleFinalGlyph);
}

TEST(OldStyleFonts, InnerGlyphsAreRectanglesWithAJoiningColumn) {
  const std::u32string allowed = U"─═║╔╗╚╝╣╦╩╬";
  for (const OldStyleGlyph& glyph : OldStyleInnerGlyphs()) {
    SCOPED_TRACE(std::string(glyph.letters));
    const Rows rows = Decode(glyph);
    const std::size_t width = rows[0].size();
    EXPECT_GE(width, 1u);
    EXPECT_LE(width, 7u);
    for (const std::u32string& row : rows) {
      EXPECT_EQ(row.size(), width);
      EXPECT_EQ(row.find_first_not_of(allowed), std::u32string::npos);
    }
    const std::u32string letters = DecodeUtf8(glyph.letters).text;
    const char32_t letter = letters[0];
    // The last character of each row, read from top to bottom. For А this gives "╦║║║║╩", the
    // column that the next letter joins on to.
    std::u32string edge;
    for (const std::u32string& row : rows) edge += row.back();
    if (letter == U'6') {
      EXPECT_EQ(edge, U"╗╝╗║║╝") << "a 6 closes the band";
      continue;
    }
    // These four have no corner of their own at the top right. Their ╔ already belongs to the next
    // letter, which is why the final form drops it instead of changing it.
    EXPECT_EQ(edge[0],
              std::u32string_view(U"ВДЪЬ").find(letter) != std::u32string_view::npos ? U'╔' : U'╦');
    for (std::size_t row = 1; row <= 4; ++row) {
      if (letter == U'Э' && (row == 2 || row == 3)) continue;
      EXPECT_TRUE(edge[row] == U'║' || edge[row] == U'╣') << row;
    }
    // ╬ has an arm pointing down, which ╩ lacks. The ╚ of Г and Р is the start of the next letter,
    // and their final forms lose it.
    const char32_t bottom = (letter == U'Ц' || letter == U'Щ')   ? U'╬'
                            : (letter == U'Г' || letter == U'Р') ? U'╚'
                                                                 : U'╩';
    EXPECT_EQ(edge[5], bottom);
  }
}

TEST(OldStyleFonts, FinalGlyphsCloseTheBand) {
  // ╬ is missing here on purpose: it joins on to a following letter, and in the final form of Ц
  // and Щ it becomes ╣.
  const std::u32string allowed = U"─═║╔╗╚╝╣╦╩";
  for (const OldStyleGlyph& glyph : OldStyleFinalGlyphs()) {
    SCOPED_TRACE(std::string(glyph.letters));
    const Rows rows = Decode(glyph);
    const char32_t letter = DecodeUtf8(glyph.letters).text[0];
    // Final rows may be of unequal length, so the longest one is measured. Т loses two characters
    // in each of its last four rows, but its top row keeps the full width of the inner form.
    std::size_t widest = 0;
    for (const std::u32string& row : rows) {
      EXPECT_FALSE(row.empty());
      EXPECT_EQ(row.find_first_not_of(allowed), std::u32string::npos);
      widest = std::max(widest, row.size());
    }
    EXPECT_EQ(widest, DecodeUtf8(FindOldStyleInnerGlyph(Code(letter))->rows[0]).text.size());
    EXPECT_EQ(rows[0].back(), U'╗');
    EXPECT_EQ(rows[5].back(), (letter == U'Ц' || letter == U'Щ') ? U'╣' : U'╝');
  }
}

// How each final glyph differs from the inner one, row by row: "" for an equal row, "a>b" for a
// last character a that becomes b, "-xyz" for a row that loses its ending xyz.
using RowChanges = std::array<const char*, kOldStyleRowCount>;
// Used for a letter with no entry in the table below, such as А, where only the top and bottom
// right corners close.
constexpr RowChanges kCornersOnly = {"╦>╗", "", "", "", "", "╩>╝"};

// A key lists the letters that change alike, though their glyphs differ. A letter may stand in one
// key only, since the search stops at the first match. The 6 needs its empty entry: its inner form
// already ends in ╗ and ╝, and the default change would look for ╦ and ╩.
const std::map<std::u32string, RowChanges> kFinalFormChanges = {
    {U"Б", {"╦>╗", "╣>╝", "", "", "", "╩>╝"}},
    {U"В", {"-╔", "-║", "╣>╗", "", "", "╩>╝"}},
    {U"Г", {"╦>╗", "╣>╝", "-─║", "-─║", "-─║", "-─╚"}},
    {U"Д", {"-╔", "-║", "-║", "-║", "║>╗", "╩>╝"}},
    {U"ЕЁ", {"╦>╗", "╣>╝", "╣>╗", "╣>╝", "╣>╗", "╩>╝"}},
    {U"К", {"╦>╗", "╣>╝", "-─║", "-─║", "╣>╗", "╩>╝"}},
    {U"Р", {"╦>╗", "", "", "╣>╝", "-──║", "-──╚"}},
    {U"С", {"╦>╗", "╣>╝", "-─║", "-─║", "╣>╗", "╩>╝"}},
    {U"Т", {"╦>╗", "║>╝", "-─║", "-─║", "-─║", "-─╩"}},
    {U"Ф", {"╦>╗", "", "", "", "║>╝", "-─╩"}},
    {U"Х", {"╦>╗", "╣>╝", "-─║", "-─║", "╣>╗", "╩>╝"}},
    {U"ЪЬ", {"-──╔", "-──║", "╣>╗", "", "", "╩>╝"}},
    {U"2", {"╦>╗", "", "", "╣>╝", "╣>╗", "╩>╝"}},
    {U"5", {"╦>╗", "╣>╝", "╣>╗", "", "", "╩>╝"}},
    {U"6", {"", "", "", "", "", ""}},
    {U"ЦЩ", {"╦>╗", "", "", "", "", "╬>╣"}},
};

// For example, "══╦" with "╦>╗" gives "══╗", and "╔╝─║" with "-─║" gives "╔╝". The row must really
// end in what the change names, so a wrong table entry is reported here as well as in the
// comparison that follows.
std::u32string Apply(std::u32string row, std::string_view change) {
  if (change.empty()) return row;
  const std::u32string text = DecodeUtf8(change).text;
  if (change.starts_with('-')) {
    // The minus sign is one byte, so it can be cut off before decoding without splitting a
    // character.
    const std::u32string ending = DecodeUtf8(change.substr(1)).text;
    EXPECT_TRUE(row.ends_with(ending)) << EncodeUtf8(row);
    return row.substr(0, row.size() - ending.size());
  }
  // The view points into text, which therefore has to be a named variable that lives until the
  // return.
  const std::u32string_view corner(text);  // "a>b"
  EXPECT_EQ(corner.size(), 3u);
  EXPECT_EQ(row.back(), corner.front()) << EncodeUtf8(row);
  row.back() = corner.back();
  return row;
}

// Searches inside the keys, because a key can hold several letters. The reference stays valid
// after the call, since both possible results are constants of this file.
const RowChanges& ChangesFor(char32_t letter) {
  for (const auto& [letters, changes] : kFinalFormChanges) {
    if (letters.find(letter) != std::u32string::npos) return changes;
  }
  return kCornersOnly;
}

// Ties the two fonts together: a change to the right end of an inner or a final glyph has to be
// matched in the table.
TEST(OldStyleFonts, FinalFormIsTheInnerFormWithItsRightEndChanged) {
  for (const OldStyleGlyph& inner : OldStyleInnerGlyphs()) {
    const char32_t letter = DecodeUtf8(inner.letters).text[0];
    SCOPED_TRACE(std::string(inner.letters));
    const Rows innerRows = Decode(inner);
    const Rows finalRows = Decode(*FindOldStyleFinalGlyph(Code(letter)));
    const RowChanges& changes = ChangesFor(letter);
    for (std::size_t row = 0; row < kOldStyleRowCount; ++row) {
      // Compared as UTF-8 so that a failure prints the row as drawn instead of a list of code
      // points.
      EXPECT_EQ(EncodeUtf8(Apply(innerRows[row], changes[row])), EncodeUtf8(finalRows[row]))
          << "row " << row;
    }
  }
}

}  // namespace
}  // namespace inscriber

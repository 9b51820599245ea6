// Checks a rendered word against rules stated apart from the renderers: the admitted alphabet, the
// cell and reference forms, and a plain re-drawing from the glyph tables.
#include "tests/fuzz/inscription_checks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/box_characters.h"
#include "engine/lead_in.h"
#include "engine/old_style_font.h"
#include "engine/standard_font.h"
#include "engine/unicode_text.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/utf_oracle.h"

namespace inscriber::fuzz {
namespace {

// The Windows-1251 code of an admitted character, or nothing for a refused one.
std::optional<LetterCode> AdmittedCode(char32_t c, bool admitsSpace) {
  // In Windows-1251 digits and the space keep their ASCII values, so the cast alone gives the
  // code.
  if (c >= U'0' && c <= U'9') return static_cast<LetterCode>(c);
  if (c == U' ' && admitsSpace) return static_cast<LetterCode>(c);
  // The 64 letters from А (U+0410) to я (U+044F) run in the same order in both tables, so one
  // offset serves them all: Б is one past А and becomes 0xC1, я becomes 0xFF.
  if (c >= U'А' && c <= U'я') return static_cast<LetterCode>(0xC0 + (c - U'А'));
  // Ё and ё stand outside that run in both tables, so the offset above can't reach them.
  if (c == U'Ё') return LetterCode{0xA8};
  if (c == U'ё') return LetterCode{0xB8};
  return std::nullopt;
}

bool IsBoxCharacter(char32_t c) {
  return std::any_of(kBoxCharacters.begin(), kBoxCharacters.end(),
                     [c](const BoxCharacter& box) { return box.character == c; });
}

// Every ink cell is drawn as three 'l', so a run whose length is not a multiple of three means a
// cell was cut or only partly widened.
void CheckStandardRowForm(const std::string& row) {
  FUZZ_REQUIRE(!row.empty());
  // Trailing blanks are trimmed from a row, so its last cell has to be ink.
  FUZZ_REQUIRE(row.back() == 'l');
  std::size_t inkRun = 0;
  for (const char cell : row) {
    FUZZ_REQUIRE(cell == 'l' || cell == kBlankCell);
    if (cell == 'l') {
      ++inkRun;
    } else {
      // A blank closes the run before it: six 'l' then a blank pass, two 'l' then a blank fail. A
      // blank after another blank sees a run of 0 and passes.
      FUZZ_REQUIRE(inkRun % 3 == 0);
      inkRun = 0;
    }
  }
  // The row ends in ink, so no blank follows the last run and it has to be checked here.
  FUZZ_REQUIRE(inkRun % 3 == 0);
}

// The Standard rows re-drawn cell by cell from the font.
std::vector<std::string> RedrawStandard(std::span<const LetterCode> codes) {
  std::vector<std::string> cells(kStandardRowCount);
  for (const LetterCode code : codes) {
    const StandardGlyph* glyph = FindStandardGlyph(code);
    FUZZ_REQUIRE(glyph != nullptr);
    for (std::size_t i = 0; i < kStandardRowCount; ++i) cells[i] += glyph->rows[i];
  }
  // Trimming comes before the test for emptiness, so a row of nothing but blanks is dropped. Rows
  // are dropped only after the whole word is laid out, as a row blank in one glyph may hold ink in
  // another.
  std::vector<std::string> rows;
  for (std::string& row : cells) {
    while (!row.empty() && row.back() == kBlankCell) row.pop_back();
    if (row.empty()) continue;
    std::string widened;
    for (const char cell : row) widened += cell == kInkCell ? "lll" : std::string(1, cell);
    rows.push_back(widened);
  }
  return rows;
}

// The Old-style character rows re-drawn from the lead-in and the two fonts.
std::vector<std::string> RedrawOldStyle(std::span<const LetterCode> codes) {
  std::vector<std::string> rows(kOldStyleRowCount);
  const LeadIn& leadIn = LeadInFor(codes.front());
  for (std::size_t r = 0; r < kOldStyleRowCount; ++r) AppendUtf8(rows[r], leadIn[r]);
  for (std::size_t p = 0; p < codes.size(); ++p) {
    // Only the last letter takes its final form. A word of one letter is therefore the lead-in and
    // one final glyph, with no inner glyph.
    const bool last = p + 1 == codes.size();
    const OldStyleGlyph* glyph =
        last ? FindOldStyleFinalGlyph(codes[p]) : FindOldStyleInnerGlyph(codes[p]);
    FUZZ_REQUIRE(glyph != nullptr);
    for (std::size_t r = 0; r < kOldStyleRowCount; ++r) rows[r] += glyph->rows[r];
  }
  return rows;
}

// The characters of a row of "&#NNNN;" references, read as plain decimal references.
std::u32string ParseReferences(std::string_view rowText) {
  std::u32string characters;
  // With a whole number of references, every slice below has its full length and the reads at its
  // fixed places stay inside it.
  FUZZ_REQUIRE(rowText.size() % kReferenceLength == 0);
  for (std::size_t i = 0; i < rowText.size(); i += kReferenceLength) {
    const std::string_view reference = rowText.substr(i, kReferenceLength);
    FUZZ_REQUIRE(reference.substr(0, 2) == "&#" && reference.back() == ';');
    // The digits build the value from the left: "9552" goes 9, 95, 955, 9552, which is U+2550.
    char32_t value = 0;
    for (const char digit : reference.substr(2, 4)) {
      FUZZ_REQUIRE(digit >= '0' && digit <= '9');
      value = value * 10 + static_cast<char32_t>(digit - '0');
    }
    characters.push_back(value);
  }
  return characters;
}

}  // namespace

void CheckAdmission(std::u32string_view word, bool admitsSpace, const AdmittedWord& admitted) {
  std::u32string expectedText;
  std::vector<LetterCode> expectedCodes;
  for (const char32_t c : word) {
    // Refused characters are left out and the rest keep their order and repeats, so comparing
    // whole strings also catches a letter that was moved or doubled.
    if (const auto code = AdmittedCode(c, admitsSpace)) {
      expectedText.push_back(c);
      expectedCodes.push_back(*code);
    }
  }
  FUZZ_REQUIRE(admitted.text == expectedText);
  FUZZ_REQUIRE(LetterCodesOf(admitted.text) == expectedCodes);
}

void CheckStandardRows(std::span<const LetterCode> codes, const Inscription& inscription) {
  FUZZ_REQUIRE(!inscription.characterRows.has_value());
  const std::vector<std::string>& rows = inscription.pageRows;
  // This is an upper bound and not an exact count, because rows without ink are left out.
  FUZZ_REQUIRE(rows.size() <= kStandardRowCount);
  for (const std::string& row : rows) CheckStandardRowForm(row);
  FUZZ_REQUIRE(rows == RedrawStandard(codes));
}

void CheckOldStyleRows(std::span<const LetterCode> codes, const Inscription& inscription) {
  FUZZ_REQUIRE(inscription.characterRows.has_value());
  const std::vector<std::string>& pageRows = inscription.pageRows;
  const std::vector<std::string>& characterRows = *inscription.characterRows;
  FUZZ_REQUIRE(pageRows.size() == kOldStyleRowCount);
  FUZZ_REQUIRE(characterRows.size() == kOldStyleRowCount);
  for (std::size_t r = 0; r < kOldStyleRowCount; ++r) {
    // The oracle decoder stays in bounds even on ill-formed bytes, so it may run before the next
    // line proves the row valid; the comparisons after that rely on the proof.
    const std::u32string characters = DecodeValidUtf8(characterRows[r]);
    FUZZ_REQUIRE(DecodeUtf8(characterRows[r]).errorOffset == std::nullopt);
    FUZZ_REQUIRE(std::all_of(characters.begin(), characters.end(), IsBoxCharacter));
    FUZZ_REQUIRE(pageRows[r].size() == kReferenceLength * characters.size());
    FUZZ_REQUIRE(ParseReferences(pageRows[r]) == characters);
    FUZZ_REQUIRE(DecodeRowText(pageRows[r]) == characterRows[r]);
  }
  FUZZ_REQUIRE(characterRows == RedrawOldStyle(codes));
}

}  // namespace inscriber::fuzz

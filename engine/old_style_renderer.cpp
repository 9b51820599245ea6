// Renders a word in the Old style in one linear pass per row.
#include "engine/old_style_renderer.h"

#include <algorithm>
#include <memory>

#include "engine/box_characters.h"
#include "engine/lead_in.h"
#include "engine/old_style_font.h"
#include "engine/unicode_text.h"

namespace inscriber {
inline namespace engine {
namespace {

// A glyph's rows written as references, and the same rows decoded back into characters, made
// once per font so that a letter costs twelve appends.
using RowTexts = std::array<std::string, kOldStyleRowCount>;
struct GlyphTexts {
  RowTexts references;
  RowTexts characters;
  std::size_t widestReference = 0;  // the longest of the reference rows
};

std::string ToRowText(std::string_view characters) {
  std::string rowText;
  for (const char32_t character : DecodeUtf8(characters).text) {
    AppendCharacterReference(rowText, character);
  }
  return rowText;
}

class RowTextFont {
 public:
  explicit RowTextFont(const OldStyleGlyph* (*findGlyph)(LetterCode)) {
    for (std::size_t code = 0; code < glyphs_.size(); ++code) {
      if (const OldStyleGlyph* glyph = findGlyph(static_cast<LetterCode>(code))) {
        auto texts = std::make_unique<GlyphTexts>();
        for (std::size_t row = 0; row < kOldStyleRowCount; ++row) {
          texts->references[row] = ToRowText(glyph->rows[row]);
          texts->characters[row] = DecodeRowText(texts->references[row]);
          texts->widestReference = std::max(texts->widestReference, texts->references[row].size());
        }
        glyphs_[code] = std::move(texts);
      }
    }
  }
  const GlyphTexts* find(LetterCode code) const { return glyphs_[code].get(); }

 private:
  std::array<std::unique_ptr<GlyphTexts>, 256> glyphs_;
};

const RowTextFont& InnerFont() {
  static const RowTextFont font(FindOldStyleInnerGlyph);
  return font;
}

const RowTextFont& FinalFont() {
  static const RowTextFont font(FindOldStyleFinalGlyph);
  return font;
}

// Appends the glyph's row to the characters, and to the row text unless that is not wanted.
void AppendGlyphRow(std::string* rowText, std::string& characters, const GlyphTexts* glyph,
                    std::size_t row) {
  if (glyph == nullptr) return;  // a code without a glyph appends nothing
  if (rowText != nullptr) rowText->append(glyph->references[row]);
  characters.append(glyph->characters[row]);
}

std::size_t WidestRowTextLength(const RowTextFont& innerFont,
                                std::span<const LetterCode> innerLetters,
                                const GlyphTexts* finalGlyph) {
  std::size_t length = kReferenceLength + finalGlyph->widestReference;  // lead-in and last letter
  for (const LetterCode code : innerLetters) {
    if (const GlyphTexts* glyph = innerFont.find(code)) length += glyph->widestReference;
  }
  return length;
}

}  // namespace

void RenderOldStyleRows(std::span<const LetterCode> cleanedWord, const RowSink& sink,
                        bool clipboardRowsOnly) {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);

  // The inner form for every letter but the last, the final form for the last.
  const RowTextFont& innerFont = InnerFont();
  const std::span<const LetterCode> innerLetters = cleanedWord.first(cleanedWord.size() - 1);
  const GlyphTexts* finalGlyph = FinalFont().find(cleanedWord.back());

  // Every reference is seven characters long and decodes on its own, so decoding glyph by glyph
  // gives the same characters as decoding the whole row.
  const std::size_t capacity = WidestRowTextLength(innerFont, innerLetters, finalGlyph);
  std::string rowText;
  std::string characters;
  std::string* const wantedRowText = clipboardRowsOnly ? nullptr : &rowText;
  if (wantedRowText != nullptr) rowText.reserve(capacity);
  characters.reserve(capacity / kReferenceLength * 3);
  const LeadIn& leadIn = LeadInFor(cleanedWord.front());
  std::string leadInText;
  for (std::size_t row = 0; row < kOldStyleRowCount; ++row) {
    leadInText.clear();
    AppendCharacterReference(leadInText, leadIn[row]);
    rowText.clear();
    if (wantedRowText != nullptr) rowText.append(leadInText);
    characters.clear();
    characters.append(DecodeRowText(leadInText));
    for (const LetterCode code : innerLetters) {
      AppendGlyphRow(wantedRowText, characters, innerFont.find(code), row);
    }
    AppendGlyphRow(wantedRowText, characters, finalGlyph, row);
    sink(rowText, characters);
  }
}

void StreamOldStyleCharacterRows(std::span<const LetterCode> cleanedWord, const RowPartSink& sink) {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);
  const RowTextFont& innerFont = InnerFont();
  const std::span<const LetterCode> innerLetters = cleanedWord.first(cleanedWord.size() - 1);
  const GlyphTexts* finalGlyph = FinalFont().find(cleanedWord.back());
  const LeadIn& leadIn = LeadInFor(cleanedWord.front());
  std::string leadInText;
  std::string part;
  part.reserve(2 * kRowPartBytes);
  for (std::size_t row = 0; row < kOldStyleRowCount; ++row) {
    leadInText.clear();
    AppendCharacterReference(leadInText, leadIn[row]);
    part.assign(DecodeRowText(leadInText));
    for (const LetterCode code : innerLetters) {
      if (const GlyphTexts* glyph = innerFont.find(code)) part.append(glyph->characters[row]);
      if (part.size() < kRowPartBytes) continue;
      sink(part, false);
      part.clear();
    }
    if (finalGlyph != nullptr) part.append(finalGlyph->characters[row]);
    sink(part, true);
  }
}

RowsMeasure MeasureOldStyleRows(std::span<const LetterCode> cleanedWord) {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);

  // Every reference stands for one character of the Basic Multilingual Plane: one code unit.
  const RowTextFont& innerFont = InnerFont();
  const GlyphTexts* finalGlyph = FinalFont().find(cleanedWord.back());
  RowsMeasure measure{.rowCount = kOldStyleRowCount};
  for (std::size_t row = 0; row < kOldStyleRowCount; ++row) {
    std::size_t references = kReferenceLength;  // the lead-in
    for (const LetterCode code : cleanedWord.first(cleanedWord.size() - 1)) {
      if (const GlyphTexts* glyph = innerFont.find(code))
        references += glyph->references[row].size();
    }
    if (finalGlyph != nullptr) references += finalGlyph->references[row].size();
    measure.pageUnits += references;
    measure.clipboardUnits += references / kReferenceLength;
  }
  return measure;
}

Inscription RenderOldStyle(std::span<const LetterCode> cleanedWord) {
  Inscription result;
  std::vector<std::string> characterRows;
  RenderOldStyleRows(cleanedWord, [&](std::string_view rowText, std::string_view characters) {
    result.pageRows.emplace_back(rowText);
    characterRows.emplace_back(characters);
  });
  result.characterRows = std::move(characterRows);
  return result;
}

}  // namespace engine
}  // namespace inscriber

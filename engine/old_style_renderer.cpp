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

// Appends the glyph's row to the row text and to the characters.
void AppendGlyphRow(std::string& rowText, std::string& characters, const GlyphTexts* glyph,
                    std::size_t row) {
  if (glyph == nullptr) return;  // a code without a glyph appends nothing
  rowText.append(glyph->references[row]);
  characters.append(glyph->characters[row]);
}

// A cleaned word as the Old style draws it: the lead-in its first letter chooses, the inner form
// for every letter but the last, the final form for the last.
struct OldStyleWord {
  const LeadIn& leadIn;
  std::span<const LetterCode> innerLetters;
  const GlyphTexts* finalGlyph;
};

OldStyleWord SplitWord(std::span<const LetterCode> cleanedWord) {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);
  return {LeadInFor(cleanedWord.front()), cleanedWord.first(cleanedWord.size() - 1),
          FinalFont().find(cleanedWord.back())};
}

// A row's lead-in, as its reference.
std::string LeadInReference(const LeadIn& leadIn, std::size_t row) {
  std::string text;
  AppendCharacterReference(text, leadIn[row]);
  return text;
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
  if (clipboardRowsOnly) {
    // The characters alone are the streamed rows, each joined.
    std::string characters;
    StreamOldStyleCharacterRows(cleanedWord, [&](std::string_view part, bool rowEnds) {
      characters.append(part);
      if (!rowEnds) return;
      sink({}, characters);
      characters.clear();
    });
    return;
  }
  const OldStyleWord word = SplitWord(cleanedWord);
  const RowTextFont& innerFont = InnerFont();

  // Every reference is seven characters long and decodes on its own, so decoding glyph by glyph
  // gives the same characters as decoding the whole row.
  const std::size_t capacity = WidestRowTextLength(innerFont, word.innerLetters, word.finalGlyph);
  std::string rowText;
  std::string characters;
  rowText.reserve(capacity);
  characters.reserve(capacity / kReferenceLength * 3);
  for (std::size_t row = 0; row < kOldStyleRowCount; ++row) {
    rowText.assign(LeadInReference(word.leadIn, row));
    characters.assign(DecodeRowText(rowText));
    for (const LetterCode code : word.innerLetters) {
      AppendGlyphRow(rowText, characters, innerFont.find(code), row);
    }
    AppendGlyphRow(rowText, characters, word.finalGlyph, row);
    sink(rowText, characters);
  }
}

void StreamOldStyleCharacterRows(std::span<const LetterCode> cleanedWord, const RowPartSink& sink) {
  const OldStyleWord word = SplitWord(cleanedWord);
  const RowTextFont& innerFont = InnerFont();
  std::string part;
  part.reserve(2 * kRowPartBytes);
  for (std::size_t row = 0; row < kOldStyleRowCount; ++row) {
    part.assign(DecodeRowText(LeadInReference(word.leadIn, row)));
    for (const LetterCode code : word.innerLetters) {
      if (const GlyphTexts* glyph = innerFont.find(code)) part.append(glyph->characters[row]);
      if (part.size() < kRowPartBytes) continue;
      sink(part, false);
      part.clear();
    }
    if (word.finalGlyph != nullptr) part.append(word.finalGlyph->characters[row]);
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

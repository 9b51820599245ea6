// Renders a word in the Old style in one linear pass per row.
#include "old_style_renderer.h"

#include <memory>

#include "box_characters.h"
#include "lead_in.h"
#include "old_style_font.h"
#include "unicode_text.h"

namespace inscription {
namespace {

// A glyph's rows written as references, and the same rows decoded back into characters, made
// once per font so that a letter costs twelve appends.
using RowTexts = std::array<std::string, kOldStyleRowCount>;
struct GlyphTexts {
  RowTexts references;
  RowTexts characters;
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

void AppendGlyph(std::vector<std::string>& rowTexts, std::vector<std::string>& characterRows,
                 const GlyphTexts* glyph) {
  if (glyph == nullptr) return;  // a code without a glyph appends nothing
  for (std::size_t row = 0; row < kOldStyleRowCount; ++row) {
    rowTexts[row].append(glyph->references[row]);
    characterRows[row].append(glyph->characters[row]);
  }
}

std::size_t WidestRowTextLength(std::span<const LetterCode> word) {
  std::size_t length = kReferenceLength;  // the lead-in
  for (const LetterCode code : word) {
    if (const GlyphTexts* glyph = InnerFont().find(code)) length += glyph->references[0].size();
  }
  return length;
}

}  // namespace

Inscription RenderOldStyle(std::span<const LetterCode> cleanedWord) {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);

  // Every reference is seven characters long and decodes on its own, so decoding glyph by glyph
  // gives the same characters as decoding the whole row.
  std::vector<std::string> rowTexts(kOldStyleRowCount);
  std::vector<std::string> characterRows(kOldStyleRowCount);
  const std::size_t capacity = WidestRowTextLength(cleanedWord);
  const LeadIn& leadIn = LeadInFor(cleanedWord.front());
  for (std::size_t row = 0; row < kOldStyleRowCount; ++row) {
    rowTexts[row].reserve(capacity);
    AppendCharacterReference(rowTexts[row], leadIn[row]);
    characterRows[row].reserve(capacity / kReferenceLength * 3);
    characterRows[row].append(DecodeRowText(rowTexts[row]));
  }
  for (const LetterCode code : cleanedWord.first(cleanedWord.size() - 1)) {
    AppendGlyph(rowTexts, characterRows, InnerFont().find(code));
  }
  AppendGlyph(rowTexts, characterRows, FinalFont().find(cleanedWord.back()));

  Inscription result;
  result.pageRows = std::move(rowTexts);
  result.characterRows = std::move(characterRows);
  return result;
}

}  // namespace inscription

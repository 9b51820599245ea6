// Renders a word in the Old style in one linear pass per row.
#include "old_style_renderer.h"

#include <memory>

#include "box_characters.h"
#include "lead_in.h"
#include "old_style_font.h"
#include "unicode_text.h"

namespace inscription {
namespace {

// A glyph's rows written as references, made once per font so that a letter costs six appends.
using RowTexts = std::array<std::string, kOldStyleRowCount>;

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
        auto rowTexts = std::make_unique<RowTexts>();
        for (std::size_t row = 0; row < kOldStyleRowCount; ++row) {
          (*rowTexts)[row] = ToRowText(glyph->rows[row]);
        }
        glyphs_[code] = std::move(rowTexts);
      }
    }
  }
  const RowTexts* find(LetterCode code) const { return glyphs_[code].get(); }

 private:
  std::array<std::unique_ptr<RowTexts>, 256> glyphs_;
};

const RowTextFont& InnerFont() {
  static const RowTextFont font(FindOldStyleInnerGlyph);
  return font;
}

const RowTextFont& FinalFont() {
  static const RowTextFont font(FindOldStyleFinalGlyph);
  return font;
}

void AppendGlyph(std::vector<std::string>& rows, const RowTexts* glyph) {
  if (glyph == nullptr) return;  // a code without a glyph appends nothing
  for (std::size_t row = 0; row < kOldStyleRowCount; ++row) rows[row].append((*glyph)[row]);
}

std::size_t WidestRowTextLength(std::span<const LetterCode> word) {
  std::size_t length = kReferenceLength;  // the lead-in
  for (const LetterCode code : word) {
    if (const RowTexts* glyph = InnerFont().find(code)) length += (*glyph)[0].size();
  }
  return length;
}

}  // namespace

Inscription RenderOldStyle(std::span<const LetterCode> cleanedWord) {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);

  std::vector<std::string> rowTexts(kOldStyleRowCount);
  const std::size_t capacity = WidestRowTextLength(cleanedWord);
  const LeadIn& leadIn = LeadInFor(cleanedWord.front());
  for (std::size_t row = 0; row < kOldStyleRowCount; ++row) {
    rowTexts[row].reserve(capacity);
    AppendCharacterReference(rowTexts[row], leadIn[row]);
  }
  for (const LetterCode code : cleanedWord.first(cleanedWord.size() - 1)) {
    AppendGlyph(rowTexts, InnerFont().find(code));
  }
  AppendGlyph(rowTexts, FinalFont().find(cleanedWord.back()));

  std::vector<std::string> characterRows;
  characterRows.reserve(kOldStyleRowCount);
  for (const std::string& rowText : rowTexts) characterRows.push_back(DecodeRowText(rowText));

  Inscription result;
  result.pageRows = std::move(rowTexts);
  result.characterRows = std::move(characterRows);
  return result;
}

}  // namespace inscription

// Braille: every character is a braille pattern (U+2800 to U+28FF) that covers 2 columns by 4 rows
// of the word's cells, so that ink and blank share one advance in any font that has the patterns.
// The rows are taken in bands of four from the glyphs' top, the last band filled up with blank
// rows; the columns are paired from the word's first column on, across the letters, so a letter
// that starts on an odd column shares its first character with the letter before it. The blank is
// U+2800, the pattern of no dots; trailing blanks are cut and bands without ink are dropped.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/glyph_bitmaps.h"
#include "engine/glyph_numbers.h"
#include "engine/style_drawing.h"

namespace inscriber {
inline namespace engine {

class BrailleDrawing final : public StyleDrawing {
 public:
  explicit BrailleDrawing(std::shared_ptr<const GlyphBitmaps> glyphs);

  bool Admits(char32_t character) const override { return glyphs_->Draws(character); }
  void RenderRows(std::u32string_view cleanedWord, const RenderOptions& options,
                  const RowSink& sink) const override;
  void StreamClipboardRows(std::u32string_view cleanedWord, const RenderOptions& options,
                           const RowPartSink& sink) const override;
  RowsMeasure MeasureRows(std::u32string_view cleanedWord,
                          const RenderOptions& options) const override;

 private:
  // A glyph's share of one band: the dots it puts into the characters it reaches when its first
  // column falls on a character's left half (index 0) or right half (index 1), and its ink
  // columns in the band as one mask.
  // The dots are kept eight patterns to a word, ORed into a row a word at a time: a glyph of at
  // most 64 columns reaches at most 33 patterns, five words.
  static constexpr std::size_t kDotWords = 5;
  struct BandPart {
    std::array<std::array<std::uint8_t, 8 * kDotWords>, 2> dots{};
    std::array<std::uint8_t, 2> dotWords{};  // the words of dots that hold any pattern
    std::uint64_t inkColumns = 0;
    std::uint8_t width = 0;  // the glyph's columns, at most 64
  };

  std::size_t BandCount() const { return bandCount_; }
  // The parts of one band, by glyph: a band's row reads them in the word's order.
  const BandPart* BandParts(std::size_t band) const {
    return parts_.data() + band * glyphs_->GlyphCount();
  }
  // Every glyph's parts, made on the first render or measure, so that a style nobody draws with
  // costs nothing.
  void MakeParts() const;
  static BandPart MakePart(const GlyphBitmaps& glyphs, std::size_t glyph, std::size_t band);
  // The glyphs of a word, with the parts made; throws RenderError for an empty word.
  GlyphNumbers GlyphsOf(std::u32string_view cleanedWord) const;
  // The columns of a band up to its last ink column; 0 for a band without ink.
  template <typename Number>
  std::size_t InkEnd(const std::vector<Number>& word, std::size_t band) const;
  // The band's row of patterns, cut after its last dot, to the sink in parts; nothing for a band
  // without ink.
  template <typename Number>
  void StreamBand(const std::vector<Number>& word, std::size_t band, const RowPartSink& sink) const;

  std::shared_ptr<const GlyphBitmaps> glyphs_;
  std::size_t bandCount_;
  mutable std::once_flag partsMade_;
  mutable std::vector<BandPart> parts_;
};

}  // namespace engine
}  // namespace inscriber

// Draws a word in braille patterns from each glyph's share of every band, made once, and measures
// the rows from the same shares' ink columns.
#include "engine/braille_drawing.h"

#include <bit>
#include <string>

namespace inscriber {
inline namespace engine {
namespace {

constexpr std::size_t kBandRows = 4;
constexpr std::size_t kPatternColumns = 2;

// The dot of a pattern's cell in the standard numbering: dots 1, 2, 3 and 7 down the left column,
// 4, 5, 6 and 8 down the right, dot n being bit n - 1 of the pattern's offset from U+2800.
constexpr std::uint8_t kDots[kPatternColumns][kBandRows] = {{0x01, 0x02, 0x04, 0x40},
                                                            {0x08, 0x10, 0x20, 0x80}};

// U+2800 + dots in UTF-8: E2, then A0 to A3, then 80 to BF.
void AppendPattern(std::string& text, std::uint8_t dots) {
  text.push_back(static_cast<char>(0xE2));
  text.push_back(static_cast<char>(0xA0 | (dots >> 6)));
  text.push_back(static_cast<char>(0x80 | (dots & 0x3F)));
}

std::size_t PatternsFor(std::size_t columns) {
  return (columns + kPatternColumns - 1) / kPatternColumns;
}

}  // namespace

BrailleDrawing::BandPart BrailleDrawing::MakePart(const GlyphBitmaps& glyphs, std::size_t glyph,
                                                  std::size_t band) {
  BandPart part;
  const std::size_t width = glyphs.Width(glyph);
  for (std::size_t shift = 0; shift < kPatternColumns; ++shift) {
    part.dots[shift].assign(PatternsFor(shift + width), 0);
  }
  // Rows below the glyph's last fill the last band up as blank.
  for (std::size_t r = 0; r < kBandRows && band * kBandRows + r < glyphs.Height(); ++r) {
    const std::size_t y = band * kBandRows + r;
    part.inkColumns |= glyphs.Row(glyph, y);
    for (std::size_t x = 0; x < width; ++x) {
      if (!glyphs.Ink(glyph, x, y)) continue;
      for (std::size_t shift = 0; shift < kPatternColumns; ++shift) {
        const std::size_t column = shift + x;
        part.dots[shift][column / kPatternColumns] |= kDots[column % kPatternColumns][r];
      }
    }
  }
  return part;
}

BrailleDrawing::BrailleDrawing(std::shared_ptr<const GlyphBitmaps> glyphs)
    : glyphs_(std::move(glyphs)), bandCount_((glyphs_->Height() + kBandRows - 1) / kBandRows) {}

void BrailleDrawing::MakeParts() const {
  std::call_once(partsMade_, [this] {
    parts_.reserve(glyphs_->GlyphCount() * bandCount_);
    for (std::size_t glyph = 0; glyph < glyphs_->GlyphCount(); ++glyph) {
      for (std::size_t band = 0; band < bandCount_; ++band) {
        parts_.push_back(MakePart(*glyphs_, glyph, band));
      }
    }
  });
}

std::vector<std::size_t> BrailleDrawing::GlyphsOf(std::u32string_view cleanedWord) const {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);
  MakeParts();
  std::vector<std::size_t> word;
  word.reserve(cleanedWord.size());
  for (const char32_t character : cleanedWord) {
    if (const auto glyph = glyphs_->find(character)) word.push_back(*glyph);
  }
  return word;
}

void BrailleDrawing::RenderRows(std::u32string_view cleanedWord, const RenderOptions& /*options*/,
                                const RowSink& sink) const {
  const std::vector<std::size_t> word = GlyphsOf(cleanedWord);
  std::size_t columns = 0;
  for (const std::size_t glyph : word) columns += glyphs_->Width(glyph);
  std::vector<std::uint8_t> patterns;
  std::string row;
  for (std::size_t band = 0; band < bandCount_; ++band) {
    patterns.assign(PatternsFor(columns), 0);
    std::size_t column = 0;
    for (const std::size_t glyph : word) {
      const std::vector<std::uint8_t>& dots = Part(glyph, band).dots[column % kPatternColumns];
      std::uint8_t* into = patterns.data() + column / kPatternColumns;
      for (std::size_t i = 0; i < dots.size(); ++i) into[i] |= dots[i];
      column += glyphs_->Width(glyph);
    }
    // The row ends with its last pattern that has a dot; a band without one is dropped.
    std::size_t end = patterns.size();
    while (end > 0 && patterns[end - 1] == 0) --end;
    if (end == 0) continue;
    row.clear();
    row.reserve(3 * end);
    for (std::size_t i = 0; i < end; ++i) AppendPattern(row, patterns[i]);
    // Every pattern is one UTF-16 unit that no page reads as markup or space: the page row is
    // the clipboard row.
    sink(row, row);
  }
}

RowsMeasure BrailleDrawing::MeasureRows(std::u32string_view cleanedWord,
                                        const RenderOptions& /*options*/) const {
  const std::vector<std::size_t> word = GlyphsOf(cleanedWord);
  RowsMeasure measure;
  for (std::size_t band = 0; band < bandCount_; ++band) {
    // The columns up to the band's last ink column, counted across the word.
    std::size_t column = 0;
    std::size_t inkEnd = 0;
    for (const std::size_t glyph : word) {
      const std::uint64_t ink = Part(glyph, band).inkColumns;
      if (ink != 0) inkEnd = column + static_cast<std::size_t>(std::bit_width(ink));
      column += glyphs_->Width(glyph);
    }
    if (inkEnd == 0) continue;
    ++measure.rowCount;
    measure.pageUnits += PatternsFor(inkEnd);
    measure.clipboardUnits += PatternsFor(inkEnd);
  }
  return measure;
}

}  // namespace engine
}  // namespace inscriber

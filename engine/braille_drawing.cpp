// Draws a word in braille patterns from each glyph's share of every band, made once, and measures
// the rows from the same shares' ink columns.
#include "engine/braille_drawing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <variant>

namespace inscriber {
inline namespace engine {
namespace {

constexpr std::size_t kBandRows = 4;
constexpr std::size_t kPatternColumns = 2;

// The dot of a pattern's cell in the standard numbering: dots 1, 2, 3 and 7 down the left column,
// 4, 5, 6 and 8 down the right, dot n being bit n - 1 of the pattern's offset from U+2800.
constexpr std::uint8_t kDots[kPatternColumns][kBandRows] = {{0x01, 0x02, 0x04, 0x40},
                                                            {0x08, 0x10, 0x20, 0x80}};

// A band's row is made and handed over this many patterns at a time, three bytes each.
constexpr std::size_t kPatternsPerPart = kRowPartBytes / 4;

// U+2800 + dots in UTF-8: E2, then A0 to A3, then 80 to BF; a fourth byte, so that a pattern is
// written as one four-byte move of which the next pattern covers the last byte.
using PatternBytes = std::array<char, 4>;
constexpr std::array<PatternBytes, 256> kPatternUtf8 = [] {
  std::array<PatternBytes, 256> table{};
  for (std::size_t dots = 0; dots < table.size(); ++dots) {
    table[dots] = {static_cast<char>(0xE2), static_cast<char>(0xA0 | (dots >> 6)),
                   static_cast<char>(0x80 | (dots & 0x3F)), 0};
  }
  return table;
}();

// Ors eight patterns of a glyph's dots into the row.
void OrDotWord(std::uint8_t* into, const std::uint8_t* dots) {
  std::uint64_t row = 0;
  std::uint64_t glyph = 0;
  std::memcpy(&row, into, 8);
  std::memcpy(&glyph, dots, 8);
  row |= glyph;
  std::memcpy(into, &row, 8);
}

// Ors a glyph's dots into the row a word of eight patterns at a time; the first word always, as
// nearly every glyph has one and a glyph of no columns ORs in nothing but blanks.
void OrDots(std::uint8_t* into, const std::uint8_t* dots, std::size_t words) {
  OrDotWord(into, dots);
  for (std::size_t word = 1; word < words; ++word) OrDotWord(into + 8 * word, dots + 8 * word);
}

std::size_t PatternsFor(std::size_t columns) {
  return (columns + kPatternColumns - 1) / kPatternColumns;
}

}  // namespace

BrailleDrawing::BandPart BrailleDrawing::MakePart(const GlyphBitmaps& glyphs, std::size_t glyph,
                                                  std::size_t band) {
  BandPart part;
  const std::size_t width = glyphs.Width(glyph);
  part.width = static_cast<std::uint8_t>(width);
  for (std::size_t shift = 0; shift < kPatternColumns; ++shift) {
    part.dotWords[shift] = static_cast<std::uint8_t>((PatternsFor(shift + width) + 7) / 8);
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
    for (std::size_t band = 0; band < bandCount_; ++band) {
      for (std::size_t glyph = 0; glyph < glyphs_->GlyphCount(); ++glyph) {
        parts_.push_back(MakePart(*glyphs_, glyph, band));
      }
    }
  });
}

GlyphNumbers BrailleDrawing::GlyphsOf(std::u32string_view cleanedWord) const {
  if (cleanedWord.empty()) throw RenderError(kRangeCheckError);
  MakeParts();
  GlyphNumbers numbers = GlyphNumbersFor(glyphs_->GlyphCount(), cleanedWord.size());
  std::visit(
      [&](auto& word) {
        using Number = typename std::decay_t<decltype(word)>::value_type;
        for (const char32_t character : cleanedWord) {
          const std::uint32_t glyph = glyphs_->GlyphOf(character);
          if (glyph != GlyphBitmaps::kNoGlyph) word.push_back(static_cast<Number>(glyph));
        }
      },
      numbers);
  return numbers;
}

template <typename Number>
std::size_t BrailleDrawing::InkEnd(const std::vector<Number>& word, std::size_t band) const {
  const BandPart* const bandParts = BandParts(band);
  std::size_t column = 0;
  std::size_t inkEnd = 0;
  for (const Number glyph : word) {
    const BandPart& part = bandParts[glyph];
    if (part.inkColumns != 0) {
      inkEnd = column + static_cast<std::size_t>(std::bit_width(part.inkColumns));
    }
    column += part.width;
  }
  return inkEnd;
}

template <typename Number>
void BrailleDrawing::StreamBand(const std::vector<Number>& word, std::size_t band,
                                const RowPartSink& sink) const {
  const std::size_t end = PatternsFor(InkEnd(word, band));
  if (end == 0) return;
  // The patterns from `first` on, each glyph's dots ORed into those it reaches; a glyph that
  // starts within the part reaches no further than its five words of dots after it.
  std::vector<std::uint8_t> patterns(kPatternsPerPart + 32 + 8 * kDotWords, 0);
  std::string part(3 * patterns.size() + 1, '\0');
  std::uint8_t* const room = patterns.data();
  const auto give = [&](std::size_t count, bool rowEnds) {
    char* out = part.data();
    for (std::size_t i = 0; i < count; ++i, out += 3) {
      std::memcpy(out, kPatternUtf8[room[i]].data(), 4);
    }
    sink(std::string_view(part.data(), 3 * count), rowEnds);
  };
  // The glyphs' parts of this band, kept in locals that the stores into the row cannot change.
  const BandPart* const bandParts = BandParts(band);
  std::size_t first = 0;
  std::size_t column = 0;
  for (const Number glyph : word) {
    const std::size_t at = column / kPatternColumns;
    if (at >= end) break;
    if (at - first >= kPatternsPerPart) {
      // Every pattern before the one this glyph starts in is whole: they go, that one moves up.
      give(at - first, false);
      room[0] = room[at - first];
      std::fill(room + 1, room + (at - first) + 1, std::uint8_t{0});
      first = at;
    }
    const BandPart& glyphPart = bandParts[glyph];
    const std::size_t shift = column % kPatternColumns;
    OrDots(room + (at - first), glyphPart.dots[shift].data(), glyphPart.dotWords[shift]);
    column += glyphPart.width;
  }
  give(end - first, true);
}

void BrailleDrawing::StreamClipboardRows(std::u32string_view cleanedWord,
                                         const RenderOptions& /*options*/,
                                         const RowPartSink& sink) const {
  const GlyphNumbers numbers = GlyphsOf(cleanedWord);
  std::visit(
      [&](const auto& word) {
        for (std::size_t band = 0; band < bandCount_; ++band) StreamBand(word, band, sink);
      },
      numbers);
}

void BrailleDrawing::RenderRows(std::u32string_view cleanedWord, const RenderOptions& options,
                                const RowSink& sink) const {
  // Every pattern is one UTF-16 unit that no page reads as markup or space: the page row is the
  // clipboard row.
  std::string row;
  StreamClipboardRows(cleanedWord, options, [&](std::string_view part, bool rowEnds) {
    row.append(part);
    if (!rowEnds) return;
    sink(row, row);
    row.clear();
  });
}

RowsMeasure BrailleDrawing::MeasureRows(std::u32string_view cleanedWord,
                                        const RenderOptions& /*options*/) const {
  const GlyphNumbers numbers = GlyphsOf(cleanedWord);
  RowsMeasure measure;
  for (std::size_t band = 0; band < bandCount_; ++band) {
    const std::size_t inkEnd =
        std::visit([&](const auto& word) { return InkEnd(word, band); }, numbers);
    if (inkEnd == 0) continue;
    ++measure.rowCount;
    measure.pageUnits += PatternsFor(inkEnd);
    measure.clipboardUnits += PatternsFor(inkEnd);
  }
  return measure;
}

}  // namespace engine
}  // namespace inscriber

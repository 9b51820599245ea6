// A FIGlet (.flf) or TOIlet (.tlf) font as read from its file: the header's settings, the comment
// lines and every glyph by its character code, each row without its endmarks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace inscriber::figlet {

enum class FontKind { kFiglet, kToilet };  // "flf2a" and "tlf2a"

// The bits of the header's full layout that concern the horizontal: the six smushing rules, then
// fitting and smushing themselves.
enum LayoutBits : int {
  kSmushEqual = 1,
  kSmushLowLine = 2,
  kSmushHierarchy = 4,
  kSmushPair = 8,
  kSmushBigX = 16,
  kSmushHardBlank = 32,
  kFitting = 64,
  kSmushing = 128,
};

class FigletFont {
 public:
  FontKind kind = FontKind::kFiglet;
  char32_t hardblank = U'$';
  std::size_t height = 0;
  long baseline = 0;
  long maxLength = 0;
  long oldLayout = 0;
  std::optional<long> fullLayout;
  bool rightToLeft = false;
  std::vector<std::string> comments;  // UTF-8, as written

  // The horizontal layout bits the header asks for (from the full layout, or else the old one).
  int HorizontalLayout() const;

  // The glyph of a character code, or nothing.
  std::optional<std::size_t> find(long code) const;
  std::size_t GlyphCount() const { return codes_.size(); }
  std::u32string_view row(std::size_t glyph, std::size_t y) const {
    const auto [start, length] = rows_[glyph * height + y];
    return std::u32string_view(cells_).substr(start, length);
  }
  // Every code with a glyph, ascending (a code defined twice counts once: the later glyph wins).
  const std::vector<std::pair<long, std::size_t>>& codes() const { return codes_; }

  // Used by the reader: a glyph's rows, added after the previous ones.
  void AddGlyph(long code, std::span<const std::u32string_view> rows);
  // Used by the reader once every glyph is in.
  void finish();

 private:
  std::u32string cells_;
  std::vector<std::pair<std::size_t, std::size_t>> rows_;  // start and length in cells_
  std::vector<std::pair<long, std::size_t>> codes_;        // code and glyph, sorted by code
};

// The first thing wrong in a font file: its line (1 for the file as a whole) and what is wrong.
struct FontError {
  std::size_t line = 0;
  std::string message;
};

struct FontReading {
  std::optional<FigletFont> font;
  std::optional<FontError> error;
};

// The largest font file read, packed or not, and the most a packed one may unpack to.
inline constexpr std::size_t kMaxFontFileBytes = 8 << 20;
inline constexpr std::size_t kMaxUnpackedFontBytes = 16 << 20;
inline constexpr std::size_t kMaxFontHeight = 256;

// Reads a whole font file, plain or a zip archive of one file. Never throws for bad content.
FontReading ReadFigletFont(std::string_view bytes);

}  // namespace inscriber::figlet

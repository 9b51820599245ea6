// A FIGlet (.flf) or TOIlet (.tlf) font as read from its file: the header's settings, the comment
// lines, and the file's text with where every glyph's rows lie in it, without their endmarks; a
// row's characters are decoded only when it is drawn.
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
  // The number of glyphs stored (a glyph is an index below it).
  std::size_t GlyphCount() const { return height == 0 ? 0 : rows_.size() / height; }
  // A row's characters, decoded from the file's text.
  std::u32string Row(std::size_t glyph, std::size_t y) const;
  // Appends a row's characters to `cells`.
  void AppendRow(std::size_t glyph, std::size_t y, std::u32string& cells) const;
  // Every code with a glyph, ascending (a code defined twice counts once: the later glyph wins).
  const std::vector<std::pair<long, std::size_t>>& Codes() const { return codes_; }

  // Used by the reader: the file's text, held by the font, and whether it is ISO 8859-1 (one
  // character a byte) rather than UTF-8.
  void SetText(std::string text, bool latin1);
  std::string_view Text() const { return text_; }
  // Used by the reader: a glyph's rows, each a part of the text, added after the previous ones.
  void AddGlyph(long code, std::span<const std::string_view> rows);
  // Used by the reader: room for the rows of a font of about `lines` lines.
  void ReserveRows(std::size_t lines);
  // Used by the reader once every glyph is in.
  void Finish();

 private:
  struct RowSpan {
    std::uint32_t start = 0;   // in text_
    std::uint32_t length = 0;  // in bytes
  };
  // Codes below this are found by a table rather than a search.
  static constexpr long kDirectCodes = 0x500;

  std::string text_;
  bool latin1_ = false;
  std::vector<RowSpan> rows_;                        // glyph * height + y
  std::vector<std::pair<long, std::size_t>> codes_;  // code and glyph, sorted by code
  std::vector<std::uint32_t> direct_;                // glyph + 1 by code, 0 for none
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

// The advance widths of the fonts inscriptions are read in, from the table that
// tools/reading_fonts/make_advance_table.py makes from Debian's font packages: one face per font,
// each character's advance in ems, and nothing for a character the font lacks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace inscriber::reading {

class FontFace {
 public:
  // Codes first..last share one advance, in font units.
  struct Run {
    char32_t first;
    char32_t last;
    std::uint16_t advance;
  };

  // A pair whose advance the font adjusts: the left character's advance changes by `adjustment`
  // font units when the right one follows it.
  struct KernedPair {
    char32_t left;
    char32_t right;
    std::int16_t adjustment;
  };

  FontFace(std::string id, int unitsPerEm, std::vector<Run> runs, std::vector<KernedPair> pairs);

  const std::string& Id() const { return id_; }
  // The character's advance in ems, or nothing when the font has no glyph for it.
  std::optional<double> AdvanceEm(char32_t character) const;
  // How much the font moves `right` when it follows `left`, in ems (0 for most pairs).
  double KerningEm(char32_t left, char32_t right) const;
  // Whether any pair starts with the character, a quick test before kerningEm.
  bool KernsAfter(char32_t left) const {
    return left < kKernIndexed ? kernedLeft_[left] : !pairs_.empty();
  }

 private:
  std::string id_;
  double unitsPerEm_;
  std::vector<Run> runs_;          // in code order, not overlapping
  std::vector<KernedPair> pairs_;  // in order of left, then right
  static constexpr char32_t kKernIndexed = 0x3000;
  std::vector<bool> kernedLeft_ = std::vector<bool>(kKernIndexed);
};

// Reads a table in the text form of advance_widths.txt; throws std::invalid_argument naming the
// line that is wrong. The programs carry the table packed (packed_advance_table.h) instead.
std::vector<FontFace> ReadAdvanceTable(std::string_view text);

// The faces of the built-in table, unpacked on first use.
std::span<const FontFace> FontFaces();

// The face of an id ("dejavu-sans"), or nullptr.
const FontFace* FindFontFace(std::string_view id);

}  // namespace inscriber::reading

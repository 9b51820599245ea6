// The fonts' faces: advances looked up by code in runs, kerning by pair, and the built-in faces
// unpacked from the packed table on first use.
#include "reading_fonts/advance_table.h"

#include <algorithm>

#include "reading_fonts/packed_advance_table.h"

namespace inscriber::reading {
namespace {

// Unpacks byte tables into sorted runs and pairs, then answers lookups by binary search.
// UnpackedFaces builds each FontFace once, on the first call of FontFaces, and FindFontFace
// searches that list. Pairs are ordered by left code, then right; the adjustment plays no part, so
// KerningEm can search with a dummy 0.
bool Before(const FontFace::KernedPair& a, const FontFace::KernedPair& b) {
  return a.left != b.left ? a.left < b.left : a.right < b.right;
}

constexpr unsigned kAbsent = 0xFFFF;

unsigned TwoBytes(unsigned char low, unsigned char high) {
  return low | static_cast<unsigned>(high) << 8;
}

std::vector<FontFace::Run> UnpackedRuns(const PackedAdvanceTable& table, std::size_t face) {
  std::vector<FontFace::Run> runs;
  // Each face owns an equal share of the advance arrays: with 3 faces and 600 entries, face 2
  // starts at 400.
  std::size_t index = face * table.advanceLow.size() / table.faces.size();
  for (const auto& range : table.codeRanges) {
    for (char32_t code = range[0]; code <= range[1]; ++code, ++index) {
      const unsigned advance = TwoBytes(table.advanceLow[index], table.advanceHigh[index]);
      // An absent code still uses up an index, and the gap it leaves keeps its neighbours from
      // joining into one run.
      if (advance == kAbsent) continue;
      // Codes 65, 66 and 67 with advance 500 become the single run 65 to 67.
      if (!runs.empty() && runs.back().last + 1 == code && runs.back().advance == advance) {
        runs.back().last = code;
      } else {
        runs.push_back({code, code, static_cast<std::uint16_t>(advance)});
      }
    }
  }
  return runs;
}

std::vector<FontFace::KernedPair> UnpackedPairs(const PackedAdvanceTable& table, std::size_t face) {
  std::vector<FontFace::KernedPair> pairs;
  std::size_t pair = table.faces[face].firstKernedPair;
  const std::size_t kerned = table.kerned.size();
  for (std::size_t left = 0; left < kerned; ++left) {
    // Counts of 2, 0 and 1 from first pair 10 give the first left code pairs 10 and 11, the second
    // none and the third pair 12.
    for (unsigned count = table.kernCounts[face * kerned + left]; count > 0; --count, ++pair) {
      const auto adjustment =
          static_cast<std::int16_t>(TwoBytes(table.kernLow[pair], table.kernHigh[pair]));
      // The right side is stored as an index into the kerned codes, not as a code.
      pairs.push_back({table.kerned[left], table.kerned[table.kernRights[pair]], adjustment});
    }
  }
  return pairs;
}

std::vector<FontFace> UnpackedFaces() {
  const PackedAdvanceTable table = PackedAdvanceWidths();
  std::vector<FontFace> faces;
  faces.reserve(table.faces.size());
  for (std::size_t face = 0; face < table.faces.size(); ++face) {
    faces.emplace_back(std::string(table.faces[face].id), table.faces[face].unitsPerEm,
                       UnpackedRuns(table, face), UnpackedPairs(table, face));
  }
  return faces;
}

}  // namespace

FontFace::FontFace(std::string id, int unitsPerEm, std::vector<Run> runs,
                   std::vector<KernedPair> pairs)
    : id_(std::move(id)),
      unitsPerEm_(unitsPerEm),
      runs_(std::move(runs)),
      pairs_(std::move(pairs)) {
  // KerningEm's binary search needs this order.
  std::sort(pairs_.begin(), pairs_.end(), Before);
  for (const KernedPair& pair : pairs_) {
    if (pair.left < kKernIndexed) kernedLeft_[pair.left] = true;
  }
}

double FontFace::KerningEm(char32_t left, char32_t right) const {
  const KernedPair wanted{left, right, 0};
  const auto found = std::lower_bound(pairs_.begin(), pairs_.end(), wanted, Before);
  if (found == pairs_.end() || found->left != left || found->right != right) return 0;
  return found->adjustment / unitsPerEm_;
}

std::optional<double> FontFace::AdvanceEm(char32_t character) const {
  // Finds the first run that starts after the character; only the run before it can hold the
  // character. With runs 65 to 67 and 70, code 68 steps back to the first run and fails its end
  // check.
  const auto run = std::upper_bound(runs_.begin(), runs_.end(), character,
                                    [](char32_t code, const Run& r) { return code < r.first; });
  if (run == runs_.begin()) return {};
  const Run& found = *std::prev(run);
  if (character > found.last) return {};
  return found.advance / unitsPerEm_;
}

std::span<const FontFace> FontFaces() {
  // Never changed after it is built, so spans and face pointers stay valid until the program's
  // static objects are destroyed.
  static const std::vector<FontFace> faces = UnpackedFaces();
  return faces;
}

const FontFace* FindFontFace(std::string_view id) {
  for (const FontFace& face : FontFaces()) {
    if (face.Id() == id) return &face;
  }
  return nullptr;
}

}  // namespace inscriber::reading

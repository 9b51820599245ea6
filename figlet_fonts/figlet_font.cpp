// The font's glyph store: the file's text, where each row of each glyph lies in it, and the codes
// sorted for lookup; a row's characters are decoded when asked for.
#include "figlet_fonts/figlet_font.h"

#include <algorithm>

namespace inscriber::figlet {
namespace {

// Decodes UTF-8 the reader has already checked, so it never meets a bad sequence.
void AppendCheckedUtf8(std::string_view bytes, std::u32string& out) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t c = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length && i + k < bytes.size(); ++k) {
      c = c << 6 | (static_cast<unsigned char>(bytes[i + k]) & 0x3Fu);
    }
    out.push_back(c);
    i += length;
  }
}

}  // namespace

int FigletFont::HorizontalLayout() const {
  if (fullLayout) return static_cast<int>(*fullLayout & 0xFF);
  // Fonts older than the full layout say it all in the old one: -1 full width, 0 fitting, and
  // otherwise smushing by the rules it lists (the hard-blank rule is the full layout's alone).
  if (oldLayout == 0) return kFitting;
  if (oldLayout < 0) return 0;
  return static_cast<int>(oldLayout & 31) | kSmushing;
}

std::optional<std::size_t> FigletFont::find(long code) const {
  if (code >= 0 && code < kDirectCodes && !direct_.empty()) {
    const std::uint32_t entry = direct_[static_cast<std::size_t>(code)];
    if (entry == 0) return std::nullopt;
    return entry - 1;
  }
  const auto found = std::lower_bound(
      codes_.begin(), codes_.end(), code,
      [](const std::pair<long, std::size_t>& entry, long c) { return entry.first < c; });
  if (found == codes_.end() || found->first != code) return std::nullopt;
  return found->second;
}

std::u32string FigletFont::Row(std::size_t glyph, std::size_t y) const {
  std::u32string cells;
  AppendRow(glyph, y, cells);
  return cells;
}

void FigletFont::AppendRow(std::size_t glyph, std::size_t y, std::u32string& cells) const {
  const RowSpan span = rows_[glyph * height + y];
  const std::string_view bytes = std::string_view(text_).substr(span.start, span.length);
  if (!latin1_) return AppendCheckedUtf8(bytes, cells);
  for (const char byte : bytes) cells.push_back(static_cast<unsigned char>(byte));
}

void FigletFont::SetText(std::string text, bool latin1) {
  text_ = std::move(text);
  latin1_ = latin1;
}

void FigletFont::AddGlyph(long code, std::span<const std::string_view> rows) {
  codes_.emplace_back(code, rows_.size() / height);
  for (const std::string_view row : rows) {
    rows_.push_back({static_cast<std::uint32_t>(row.data() - text_.data()),
                     static_cast<std::uint32_t>(row.size())});
  }
}

void FigletFont::ReserveRows(std::size_t lines) {
  rows_.reserve(lines);
  codes_.reserve(lines / height + 1);
}

void FigletFont::Finish() {
  // A code given twice keeps its later glyph, as FIGlet finds the last one defined first.
  const auto byCode = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!std::is_sorted(codes_.begin(), codes_.end(), byCode)) {
    std::stable_sort(codes_.begin(), codes_.end(), byCode);
  }
  std::vector<std::pair<long, std::size_t>> unique;
  unique.reserve(codes_.size());
  for (const auto& entry : codes_) {
    if (!unique.empty() && unique.back().first == entry.first) {
      unique.back() = entry;
    } else {
      unique.push_back(entry);
    }
  }
  codes_ = std::move(unique);
  direct_.assign(kDirectCodes, 0);
  for (const auto& [code, glyph] : codes_) {
    if (code >= 0 && code < kDirectCodes) {
      direct_[static_cast<std::size_t>(code)] = static_cast<std::uint32_t>(glyph + 1);
    }
  }
}

}  // namespace inscriber::figlet

// Reads the table of advance widths in its text form: "font ID UNITS-PER-EM" lines, each followed
// by "U+XXXX N" or "U+XXXX-U+YYYY N" lines and "kern U+XXXX U+YYYY N" lines; comments start with a
// semicolon.
#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "reading_fonts/advance_table.h"

namespace inscriber::reading {
namespace {

// Runs of spaces give no empty words, so "U+0041  5" still splits in two. The words are views into
// the table's text and last only as long as it does.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t space = line.find(' ', start);
    const std::size_t end = space == std::string_view::npos ? line.size() : space;
    if (end > start) words.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// The whole text has to be the number: an empty text, trailing characters or a value too large for
// Number give nothing, so 70000 fails as a std::uint16_t instead of wrapping round.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text, int base) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
  return value;
}

// The digits are read into 32 bits first, so that a code past U+10FFFF is turned down before the
// cast.
std::optional<char32_t> ParseCode(std::string_view text) {
  if (!text.starts_with("U+")) return {};
  const auto code = ParseNumber<std::uint32_t>(text.substr(2), 16);
  if (!code || *code > 0x10FFFF) return {};
  return static_cast<char32_t>(*code);
}

// Without a dash the first code also serves as the last, so "U+0041 1200" becomes {0x41, 0x41,
// 1200}. A range that runs backwards gives nothing.
std::optional<FontFace::Run> ParseRun(const std::vector<std::string_view>& words) {
  if (words.size() != 2) return {};
  const std::string_view codes = words[0];
  const std::size_t dash = codes.find('-');
  const auto first = ParseCode(codes.substr(0, dash));
  const auto last = dash == std::string_view::npos ? first : ParseCode(codes.substr(dash + 1));
  const auto advance = ParseNumber<std::uint16_t>(words[1], 10);
  if (!first || !last || *last < *first || !advance) return {};
  return FontFace::Run{*first, *last, *advance};
}

// The caller has already matched words[0] as "kern". The adjustment is signed, from -32768 to
// 32767.
std::optional<FontFace::KernedPair> ParseKernedPair(const std::vector<std::string_view>& words) {
  if (words.size() != 4) return {};
  const auto left = ParseCode(words[1]);
  const auto right = ParseCode(words[2]);
  const auto adjustment = ParseNumber<std::int16_t>(words[3], 10);
  if (!left || !right || !adjustment) return {};
  return FontFace::KernedPair{*left, *right, *adjustment};
}

// unitsPerEm stays 0 until a font line is accepted, which is how the reader knows that no face is
// open yet.
struct FaceInProgress {
  std::string id;
  int unitsPerEm = 0;
  std::vector<FontFace::Run> runs;
  std::vector<FontFace::KernedPair> pairs;
};

}  // namespace

std::vector<FontFace> ReadAdvanceTable(std::string_view text) {
  std::vector<FontFace> faces;
  FaceInProgress face;
  // Closes the open face and resets it for the next; before the first font line there is none and
  // nothing is added.
  const auto finish = [&] {
    if (face.unitsPerEm > 0) faces.emplace_back(face.id, face.unitsPerEm, face.runs, face.pairs);
    face = {};
  };
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    // On a last line without a newline, end is already text.size(), and the min keeps
    // remove_prefix inside the text.
    text.remove_prefix(std::min(end + 1, text.size()));
    ++lineNumber;
    if (line.empty() || line.starts_with(';')) continue;
    const auto words = Words(line);
    // Throws on every call, so the code after a failed check can dereference its optional.
    const auto fail = [&](const std::string& why) {
      throw std::invalid_argument("advance table, line " + std::to_string(lineNumber) + ": " + why);
    };
    if (words.front() == "font") {
      finish();
      const auto units = words.size() == 3 ? ParseNumber<int>(words[2], 10) : std::nullopt;
      if (!units || *units <= 0) fail("a font line is \"font ID UNITS-PER-EM\"");
      face.id = words[1];
      face.unitsPerEm = *units;
      continue;
    }
    if (words.front() == "kern") {
      const auto pair = ParseKernedPair(words);
      if (!pair) fail("a kerning line is \"kern U+XXXX U+YYYY ADJUSTMENT\"");
      if (face.unitsPerEm == 0) fail("a kerning pair before the first font line");
      face.pairs.push_back(*pair);
      continue;
    }
    const auto run = ParseRun(words);
    if (!run) fail("expected \"U+XXXX ADVANCE\" or \"U+XXXX-U+YYYY ADVANCE\"");
    if (face.unitsPerEm == 0) fail("an advance before the first font line");
    // After U+0041-U+005A the next run may start at U+005B at the earliest; a repeated or
    // overlapping code stops the read.
    if (!face.runs.empty() && run->first <= face.runs.back().last) fail("codes out of order");
    face.runs.push_back(*run);
  }
  // No font line follows the last face, so it is closed here.
  finish();
  return faces;
}

}  // namespace inscriber::reading

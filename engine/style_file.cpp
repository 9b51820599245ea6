// Reads a style file line by line: the magic line, the header's "key: value" lines, then the
// glyph blocks, stopping at the first line that is wrong.
#include "engine/style_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>

#include "engine/cell_string.h"
#include "engine/safe_text.h"
#include "engine/unicode_text.h"

namespace inscriber {
// Turns the bytes of a style file into a StyleFile, or into one error with its line number. Read
// checks size and UTF-8 first, then splits the text into lines and hands them to a Reader, whose
// next_ index moves forward through the header and then block by block. A check that fails throws
// a Failure, which Read catches, so parsing ends at the first fault found. Glyph blocks depend on
// the header: height says how many rows to take, and draw says how a row is checked. For a header
// alone, HeaderEnd first cuts the bytes at the first glyph line.
inline namespace engine {
namespace {

constexpr std::string_view kGlyphKeyword = "glyph";
// Counted in characters, while the name and description limits below count bytes. The messages for
// text rows and ids spell out 256 and 32, so they must change together with these constants.
constexpr std::size_t kMaxTextRowCharacters = 256;
constexpr std::size_t kMaxIdLength = 32;
constexpr std::size_t kMaxNameBytes = 96;
constexpr std::size_t kMaxDescriptionBytes = 400;

// Thrown inside the reader only; ReadStyleFile turns it into the reading's error.
struct Failure {
  // Counted from 1, while the reader's index counts from 0; hence the next_ + 1 at many throws.
  std::size_t line;
  std::string message;
};

// The views point into the text, which must outlive them. A final newline adds no empty line, and
// one '\r' before each '\n' is dropped: "a\r\n\r\nb\n" gives "a", "" and "b".
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Trailing spaces and tabs are invisible in an editor, so they are not part of a line.
std::string_view TrimEnd(std::string_view line) {
  const std::size_t end = line.find_last_not_of(" \t");
  return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

// A comment needs its ';' in the first column; after a leading space the line counts as content.
bool IsSkipped(std::string_view line) {
  return TrimEnd(line).empty() || line.starts_with(';');
}

// The first character of a text that may not be shown as it is, as U+XXXX for the message.
std::optional<std::string> UnsafeCharacterIn(std::u32string_view text) {
  const auto unsafe = std::find_if(text.begin(), text.end(), IsUnsafeCharacter);
  if (unsafe == text.end()) return std::nullopt;
  return SafeText(EncodeUtf8(std::u32string_view(&*unsafe, 1)));
}

void RefuseUnsafeText(std::string_view text, std::size_t line, std::string_view what) {
  if (const auto unsafe = UnsafeCharacterIn(DecodeUtf8(text).text)) {
    throw Failure{line, std::string(what) + " holds a control character (" + *unsafe + ")"};
  }
}

// "U+0410" or "U+1F7E5": a code point written by its number; nothing for anything else.
std::optional<char32_t> ParseCodePoint(std::string_view item) {
  // Six to eight bytes means four to six hex digits, so "U+41" is refused and "U+0041" gives 'A'.
  if (!item.starts_with("U+") || item.size() < 6 || item.size() > 8) return std::nullopt;
  unsigned value = 0;
  const char* end = item.data() + item.size();
  const auto [rest, error] = std::from_chars(item.data() + 2, end, value, 16);
  // The whole item must be digits, and surrogates (U+D800 to U+DFFF) are refused because they are
  // not characters on their own.
  if (error != std::errc() || rest != end || value > 0x10FFFF ||
      (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  return static_cast<char32_t>(value);
}

// Runs of spaces give no empty words. Only the space separates; a tab stays inside its word.
std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start < text.size()) {
    if (text[start] == ' ') {
      ++start;
      continue;
    }
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

// A value that is a run of code points ("U+0020 U+0020") stands for those characters, so that a
// string of spaces can be written; any other value stands for itself.
std::string CellString(std::string_view value, std::size_t line, std::string_view key) {
  std::string text;
  const std::vector<std::string_view> words = SplitWords(value);
  // One word that is not a code point makes the whole value literal, so "U+0020 x" is kept as
  // written.
  const bool allCodes = !words.empty() && std::all_of(words.begin(), words.end(), [](auto word) {
    return ParseCodePoint(word).has_value();
  });
  if (allCodes) {
    for (const std::string_view word : words) AppendUtf8(text, *ParseCodePoint(word));
  } else {
    text = value;
  }
  // The limit applies to the converted text: "U+0020 U+0020" is 13 bytes in the file but counts as
  // 2.
  if (text.empty() || text.size() > kMaxCellStringBytes) {
    throw Failure{line, std::string(key) + " must be 1 to " + std::to_string(kMaxCellStringBytes) +
                            " bytes long"};
  }
  RefuseUnsafeText(text, line, key);
  // The same rule as --ink and --blank, so that a file's ink is one the option would take.
  if (!IsCellString(text)) throw Failure{line, std::string(key) + " is not a cell string"};
  return text;
}

std::size_t ParseNumber(std::string_view value, std::size_t line, std::string_view key,
                        std::size_t largest) {
  std::size_t number = 0;
  const char* end = value.data() + value.size();
  // from_chars accepts no leading space or plus sign and reports overflow as an error. Comparing
  // rest with end refuses "4x", and an empty value fails as well.
  const auto [rest, error] = std::from_chars(value.data(), end, number);
  if (error != std::errc() || rest != end || number < 1 || number > largest) {
    throw Failure{line,
                  std::string(key) + " must be a number from 1 to " + std::to_string(largest)};
  }
  return number;
}

bool IsIdCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

class Reader {
 public:
  enum class Part { kWhole, kHeader };

  // The lines are views into the caller's bytes, which must stay alive while the reader works; the
  // finished style holds its own copies.
  explicit Reader(std::vector<std::string_view> lines) : lines_(std::move(lines)) {}

  // Good for one call per reader, since it moves the style out. The header must be read before the
  // blocks, which need its height and draw mode.
  StyleFile Read(Part part) {
    // A file holding nothing but a byte order mark arrives here with no lines, so emptiness is
    // tested before the first line is looked at.
    if (lines_.empty() || TrimEnd(lines_[0]) != kStyleFileMagic) {
      throw Failure{
          1, "missing header: the first line must be '" + std::string(kStyleFileMagic) + "'"};
    }
    next_ = 1;
    ReadHeader();
    // Leaves before the test for glyph blocks, which a header on its own could not pass.
    if (part == Part::kHeader) return std::move(style_);
    while (SkipToNextBlock()) ReadGlyph();
    if (style_.glyphs.empty()) throw Failure{lines_.size(), "the file has no glyph blocks"};
    return std::move(style_);
  }

 private:
  // Stops with next_ on the first glyph line, or past the last line when there is none, and leaves
  // that line for SkipToNextBlock.
  void ReadHeader() {
    std::set<std::string, std::less<>> seen;
    std::size_t inkLine = 0;
    for (; next_ < lines_.size(); ++next_) {
      const std::string_view line = TrimEnd(lines_[next_]);
      if (IsSkipped(line)) continue;
      if (IsGlyphLine(line)) break;
      const std::size_t number = next_ + 1;
      // The first colon ends the key, so a value may contain colons. The key is not trimmed: "id :
      // x" has the key "id " and is refused as unknown.
      const auto colon = line.find(':');
      if (colon == std::string_view::npos) {
        throw Failure{number, "expected a header line 'key: value' or a 'glyph' line"};
      }
      const std::string_view key = line.substr(0, colon);
      std::string_view value = line.substr(colon + 1);
      // An empty value makes find_first_not_of return npos; the minimum turns that into 0 instead
      // of removing more than is there.
      value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
      if (!seen.insert(std::string(key)).second) {
        throw Failure{number, "header key '" + std::string(key) + "' is given twice"};
      }
      if (key == "ink" || key == "blank") inkLine = number;
      SetHeaderValue(key, value, number);
    }
    // These four have no usable default: a height left at 0, for one, would give glyphs without
    // rows. They are looked for in this order, and the first one absent is reported.
    for (const std::string_view required : {"id", "name", "draw", "height"}) {
      if (!seen.contains(required)) {
        // At the first glyph line, or at the last line when the header runs to the end.
        throw Failure{std::min(next_ + 1, lines_.size()),
                      "missing header: no '" + std::string(required) + ":' line"};
      }
    }
    // Ink and blank are checked against the draw mode only after the loop, because header keys may
    // come in any order and "ink:" may stand above "draw:".
    if (style_.draw == DrawMode::kText && (style_.ink || style_.blank)) {
      throw Failure{inkLine, "a style drawn as text has no ink or blank"};
    }
    if (style_.draw == DrawMode::kOutline && style_.ink) {
      throw Failure{inkLine, "an outline style has no ink: its lines are the ink"};
    }
    if (style_.draw == DrawMode::kBraille && (style_.ink || style_.blank)) {
      throw Failure{inkLine, "a braille style has no ink or blank: its dots are the ink"};
    }
  }

  void SetHeaderValue(std::string_view key, std::string_view value, std::size_t line) {
    if (key == "id") {
      // The empty test is needed because all_of is true for an empty range.
      if (value.empty() || value.size() > kMaxIdLength ||
          !std::all_of(value.begin(), value.end(), IsIdCharacter)) {
        throw Failure{line, "id must be 1 to 32 of a-z, 0-9 and '-'"};
      }
      style_.id = value;
      style_.idLine = line;
    } else if (key == "name") {
      style_.name = TextValue(value, line, key, kMaxNameBytes);
      style_.nameLine = line;
    } else if (key == "description") {
      style_.description = TextValue(value, line, key, kMaxDescriptionBytes);
    } else if (key == "draw") {
      style_.draw = ParseDrawMode(value, line);
      style_.drawLine = line;
    } else if (key == "ink") {
      style_.ink = CellString(value, line, key);
    } else if (key == "blank") {
      style_.blank = CellString(value, line, key);
    } else if (key == "line") {
      style_.lineKind = ParseLineKind(value, line);
    } else if (key == "stretch") {
      style_.stretch = ParseNumber(value, line, key, kMaxStretch);
    } else if (key == "height") {
      style_.height = ParseNumber(value, line, key, kMaxGlyphHeight);
    } else {
      throw Failure{line, "unknown header key '" + std::string(key) +
                              "' (keys: id, name, description, draw, ink, blank, line, stretch, "
                              "height)"};
    }
  }

  static std::string TextValue(std::string_view value, std::size_t line, std::string_view key,
                               std::size_t largest) {
    // The limit is in bytes, so a name of 96 bytes holds 48 Russian letters, at two bytes each in
    // UTF-8.
    if (value.empty() || value.size() > largest) {
      throw Failure{line,
                    std::string(key) + " must be 1 to " + std::to_string(largest) + " bytes long"};
    }
    RefuseUnsafeText(value, line, key);
    return std::string(value);
  }

  static DrawMode ParseDrawMode(std::string_view value, std::size_t line) {
    if (value == "cells") return DrawMode::kCells;
    if (value == "outline") return DrawMode::kOutline;
    if (value == "braille") return DrawMode::kBraille;
    if (value == "text") return DrawMode::kText;
    throw Failure{line, "draw must be cells, outline, braille or text"};
  }

  static LineKind ParseLineKind(std::string_view value, std::size_t line) {
    if (value == "single") return LineKind::kSingle;
    if (value == "double") return LineKind::kDouble;
    if (value == "heavy") return LineKind::kHeavy;
    if (value == "rounded") return LineKind::kRounded;
    throw Failure{line, "line must be single, double, heavy or rounded"};
  }

  // Expects a trimmed line, so that "glyph " counts as the bare keyword. Testing equality first
  // means a line that merely starts with the keyword is longer than it, which keeps the index in
  // bounds; "glyphs" is refused by the space test.
  static bool IsGlyphLine(std::string_view line) {
    return line == kGlyphKeyword ||
           (line.starts_with(kGlyphKeyword) && line[kGlyphKeyword.size()] == ' ');
  }

  // Passes over empty and comment lines; true when a glyph block starts at the next line.
  bool SkipToNextBlock() {
    while (next_ < lines_.size() && IsSkipped(lines_[next_])) ++next_;
    if (next_ >= lines_.size()) return false;
    // A block takes exactly height rows, so a surplus row is first noticed here: with a height of
    // 7, the eighth row is found where a glyph line should be.
    if (!IsGlyphLine(TrimEnd(lines_[next_]))) {
      throw Failure{next_ + 1, "expected a 'glyph' line, or a glyph with more than " +
                                   std::to_string(style_.height) + " rows"};
    }
    return true;
  }

  // Starts with next_ on a glyph line and leaves it just after the block's last row.
  void ReadGlyph() {
    StyleGlyph glyph;
    glyph.line = next_ + 1;
    if (style_.glyphs.size() == kMaxGlyphs) {
      throw Failure{glyph.line, "a style has at most " + std::to_string(kMaxGlyphs) + " glyphs"};
    }
    glyph.characters =
        GlyphCharacters(TrimEnd(lines_[next_]).substr(kGlyphKeyword.size()), glyph.line);
    ++next_;
    // Rows are taken one after another with no skipping, so an empty line or a ';' line inside a
    // block counts as a row and goes through the row check.
    for (std::size_t row = 0; row < style_.height; ++row, ++next_) {
      if (next_ >= lines_.size()) {
        // Here next_ equals the number of lines, which is already the number of the last line
        // counted from 1.
        throw Failure{next_, "the glyph of line " + std::to_string(glyph.line) + " has " +
                                 std::to_string(row) + " rows, not " +
                                 std::to_string(style_.height)};
      }
      glyph.rows.emplace_back(checkedRow(lines_[next_], glyph.rows, next_ + 1));
    }
    style_.glyphs.push_back(std::move(glyph));
  }

  // One line may name several characters that share the same rows, as in "glyph A U+0410". A space
  // must be written U+0020, because spaces separate the items.
  std::u32string GlyphCharacters(std::string_view items, std::size_t line) {
    std::u32string characters;
    for (const std::string_view item : SplitWords(items)) {
      const std::u32string decoded = DecodeUtf8(item).text;
      // Decoding comes first, so a lone "U" is the letter itself, and only a longer item is tried
      // as a code point.
      const std::optional<char32_t> character =
          decoded.size() == 1 ? std::optional<char32_t>(decoded[0]) : ParseCodePoint(item);
      if (!character) {
        throw Failure{line, "'" + std::string(item) +
                                "' is neither one character nor a code point such as U+0410"};
      }
      if (IsUnsafeCharacter(*character)) {
        throw Failure{line, "a glyph cannot draw a control character (" +
                                SafeText(EncodeUtf8(std::u32string_view(&*character, 1))) + ")"};
      }
      // The set spans the whole file, so a character is refused whether it is repeated in this
      // line or in an earlier block, and "A U+0041" counts as a repeat.
      if (!drawn_.insert(*character).second) {
        throw Failure{line, "'" + std::string(item) + "' has a glyph already"};
      }
      characters.push_back(*character);
    }
    if (characters.empty()) throw Failure{line, "a 'glyph' line names no character"};
    return characters;
  }

  // Returns a view into the given line, which ReadGlyph copies into the glyph.
  std::string_view checkedRow(std::string_view row, const std::vector<std::string>& earlier,
                              std::size_t line) const {
    // Text rows are returned untrimmed, since trailing spaces are part of the drawing, and their
    // widths may differ within a glyph.
    if (style_.draw == DrawMode::kText) {
      const std::u32string characters = DecodeUtf8(row).text;
      if (characters.empty() || characters.size() > kMaxTextRowCharacters ||
          UnsafeCharacterIn(characters)) {
        throw Failure{line, "a text row holds 1 to 256 characters and no control character"};
      }
      return row;
    }
    row = TrimEnd(row);
    if (row.empty() || row.size() > kMaxGlyphWidth || row.find_first_not_of("#.") != row.npos) {
      throw Failure{line, "a glyph row is 1 to 64 cells, '#' for ink and '.' for blank"};
    }
    // The first row sets the width for its own glyph only; other glyphs may be wider or narrower.
    if (!earlier.empty() && row.size() != earlier.front().size()) {
      throw Failure{line, "this row is " + std::to_string(row.size()) +
                              " cells wide and the glyph's first row " +
                              std::to_string(earlier.front().size())};
    }
    return row;
  }

  std::vector<std::string_view> lines_;
  // Index of the line to be read next, counted from 0 and moved only forward.
  std::size_t next_ = 0;
  StyleFile style_;
  std::set<char32_t> drawn_;
};

std::size_t LineOfOffset(std::string_view bytes, std::size_t offset) {
  return 1 + static_cast<std::size_t>(std::count(
                 bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

StyleFileReading Read(std::string_view bytes, Reader::Part part) {
  StyleFileReading reading;
  if (bytes.empty()) {
    reading.error = StyleFileError{1, "the file is empty"};
    return reading;
  }
  // Tested before decoding, so an oversized file costs no further work.
  if (bytes.size() > kMaxStyleFileBytes) {
    reading.error = StyleFileError{1, "the file is larger than 1 MiB"};
    return reading;
  }
  // Checked over all the bytes before parsing, so the reader's later decoding meets valid text.
  // The byte order mark is still in place here, which makes the reported offset count from the
  // start of the file.
  if (const auto offset = DecodeUtf8(bytes).errorOffset) {
    reading.error = StyleFileError{LineOfOffset(bytes, *offset),
                                   "not UTF-8 text (byte " + std::to_string(*offset) + ")"};
    return reading;
  }
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  try {
    reading.style = Reader(SplitLines(bytes)).Read(part);
  } catch (const Failure& failure) {
    reading.error = StyleFileError{failure.line, failure.message};
  }
  return reading;
}

}  // namespace

StyleFileReading ReadStyleFile(std::string_view bytes) {
  return Read(bytes, Reader::Part::kWhole);
}

StyleFileReading ReadStyleFileHeader(std::string_view bytes) {
  // Cutting first keeps whatever follows the glyph keyword out of the checks: a prefix that ends
  // in the middle of a multi-byte character there would otherwise fail as not UTF-8.
  if (const auto end = HeaderEnd(bytes)) bytes = bytes.substr(0, *end);
  return Read(bytes, Reader::Part::kHeader);
}

// Gives the offset just past the keyword, not past the characters named after it. For "inscriber
// style 1\nid: a\nglyph A" the third line starts at 24 and the result is 29, so the cut text ends
// in a bare "glyph" line that stops ReadHeader.
std::optional<std::size_t> HeaderEnd(std::string_view bytes) {
  for (std::size_t start = 0; start < bytes.size();) {
    const std::string_view line = bytes.substr(start, bytes.find('\n', start) - start);
    // The minimum keeps substr from throwing on a line shorter than the keyword.
    const std::string_view rest = line.substr(std::min(kGlyphKeyword.size(), line.size()));
    // The first line is passed over because it belongs to the magic text. The '\r' is accepted
    // because these lines, unlike those from SplitLines, still carry it.
    if (start != 0 && line.starts_with(kGlyphKeyword) &&
        (rest.empty() || rest[0] == ' ' || rest[0] == '\r')) {
      return start + kGlyphKeyword.size();
    }
    // Ends the search at a last line without a newline.
    if (start + line.size() >= bytes.size()) break;
    start += line.size() + 1;
  }
  return std::nullopt;
}

}  // namespace engine
}  // namespace inscriber

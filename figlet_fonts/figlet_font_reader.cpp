// Reads a font file line by line over its bytes: the header, the comment lines, the required
// characters in their fixed order, then the code-tagged ones, stopping at the first thing wrong.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cstring>

#include "engine/safe_text.h"
#include "engine/unicode_text.h"
#include "figlet_fonts/byte_words.h"
#include "figlet_fonts/figlet_font.h"
#include "figlet_fonts/message_text.h"
#include "figlet_fonts/utf8_text_scan.h"
#include "figlet_fonts/zip_member.h"

namespace inscriber::figlet {
namespace {

// Thrown inside the reader only; ReadFigletFont turns it into the reading's error.
struct Failure {
  std::size_t line;
  std::string message;
};

// The characters every font draws first, without code tags: ASCII 32 to 126, then
// Ä Ö Ü ä ö ü ß.
constexpr std::size_t kAsciiCount = 95;
constexpr std::array<long, 7> kGermanCodes = {196, 214, 220, 228, 246, 252, 223};

long RequiredCode(std::size_t index) {
  return index < kAsciiCount ? static_cast<long>(32 + index) : kGermanCodes[index - kAsciiCount];
}

bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\r' || c == U'\f' || c == U'\v';
}

std::string Described(long code) {
  std::string text = "code " + std::to_string(code);
  if (code > 32 && code < 0x110000 && !IsUnsafeCharacter(static_cast<char32_t>(code))) {
    text += " '" + ShownText(std::u32string(1, static_cast<char32_t>(code))) + "'";
  }
  return text;
}

std::size_t LineOfOffset(std::string_view bytes, std::size_t offset) {
  return 1 + static_cast<std::size_t>(std::count(
                 bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

Failure Utf8Failure(std::string_view bytes, std::size_t offset) {
  return Failure{LineOfOffset(bytes, offset),
                 "a TOIlet font is UTF-8 text, and byte " + std::to_string(offset) + " is not"};
}

// The characters of text the reader has checked.
std::u32string Decoded(std::string_view bytes, bool latin1) {
  if (!latin1) return DecodeUtf8(bytes).text;
  std::u32string text(bytes.size(), U'\0');
  std::transform(bytes.begin(), bytes.end(), text.begin(),
                 [](char byte) { return static_cast<char32_t>(static_cast<unsigned char>(byte)); });
  return text;
}

bool IsBlankByte(char byte) {
  return IsBlank(static_cast<unsigned char>(byte));
}

std::vector<std::u32string_view> SplitWords(std::u32string_view text) {
  std::vector<std::u32string_view> words;
  std::size_t start = 0;
  while (start < text.size()) {
    if (IsBlank(text[start])) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    words.push_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

// The first word of a line: the bytes from its first that is not blank to the next blank.
std::string_view FirstWord(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() && IsBlankByte(line[start])) ++start;
  std::size_t end = start;
  while (end < line.size() && !IsBlankByte(line[end])) ++end;
  return line.substr(start, end - start);
}

// A number as C reads one with "%li": an optional sign, then hexadecimal after "0x", octal after a
// leading 0, decimal otherwise. Nothing for anything else or a value beyond 32 bits.
std::optional<long> ParseNumber(std::string_view digits) {
  const bool negative = digits.starts_with('-');
  if (negative || digits.starts_with('+')) digits.remove_prefix(1);
  int base = 10;
  if (digits.starts_with("0x") || digits.starts_with("0X")) {
    base = 16;
    digits.remove_prefix(2);
  } else if (digits.size() > 1 && digits.starts_with('0')) {
    base = 8;
    digits.remove_prefix(1);
  }
  if (digits.empty() || digits.starts_with('-') || digits.starts_with('+')) return std::nullopt;
  long long value = 0;
  const char* end = digits.data() + digits.size();
  const auto [rest, error] = std::from_chars(digits.data(), end, value, base);
  if (error != std::errc() || rest != end) return std::nullopt;
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<long>(value);
}

std::optional<long> ParseNumber(std::u32string_view word) {
  std::string ascii;
  for (const char32_t c : word) {
    if (c > 0x7F) return std::nullopt;
    ascii.push_back(static_cast<char>(c));
  }
  return ParseNumber(std::string_view(ascii));
}

// Nonzero when one of eight bytes may start a control character: a byte below 0x20, DEL, and in
// UTF-8 the 0xC2 that starts U+0080 to U+009F, in ISO 8859-1 any byte from 0x80.
std::uint64_t MayStartControl(std::uint64_t eight, bool latin1) {
  const std::uint64_t c1 = latin1 ? eight & kHighBits : ZeroByte(eight ^ (kOnes * 0xC2));
  return BelowSpaceOrDel(eight) | c1;
}

// Whether a row holds a control character (C0, DEL or C1) other than the hardblank. The bytes that
// may start one are looked for first, eight at a time.
bool HoldsControl(std::string_view row, bool latin1, char32_t hardblank) {
  std::uint64_t suspect = 0;
  std::size_t i = 0;
  for (; i + 8 <= row.size(); i += 8)
    suspect |= MayStartControl(EightBytes(row.data() + i), latin1);
  if (i < row.size() && row.size() >= 8) {
    // The last eight bytes, some of them looked at already.
    suspect |= MayStartControl(EightBytes(row.data() + row.size() - 8), latin1);
  } else {
    for (; i < row.size(); ++i) {
      suspect |= MayStartControl(static_cast<unsigned char>(row[i]) | kOnes * 'x' << 8, latin1);
    }
  }
  if (suspect == 0) return false;
  const std::u32string cells = Decoded(row, latin1);
  return std::any_of(cells.begin(), cells.end(), [hardblank](char32_t c) {
    return c != hardblank && (c < 0x20 || (c >= 0x7F && c < 0xA0));
  });
}

// The row without the endmarks that end it: its last character, repeated.
std::string_view WithoutEndmarks(std::string_view row, bool latin1) {
  std::size_t length = 1;
  while (!latin1 && length < row.size() &&
         (static_cast<unsigned char>(row[row.size() - length]) & 0xC0u) == 0x80u) {
    ++length;
  }
  if (length == 1) {
    const char endmark = row.back();
    while (!row.empty() && row.back() == endmark) row.remove_suffix(1);
    return row;
  }
  const std::string_view endmark = row.substr(row.size() - length);
  while (row.ends_with(endmark)) row.remove_suffix(length);
  return row;
}

// Walks the file's text a line at a time, without copying it: the header, the comment lines, the
// required glyphs and the code-tagged ones, checking every row as FIGlet would read it.
class Reader {
 public:
  // Without a scan the text is read one character a byte.
  Reader(FigletFont& font, const TextScan* scan)
      : font_(font), text_(font.Text()), scan_(scan), latin1_(scan == nullptr) {
    inkEnd_ = text_.size();
    while (inkEnd_ > 0 && (IsBlankByte(text_[inkEnd_ - 1]) || text_[inkEnd_ - 1] == '\n')) {
      --inkEnd_;
    }
  }

  void Read() {
    ReadHeader();
    ReadComments();
    std::size_t required = 0;
    // The German characters came later to the format, and older fonts end before them.
    for (; required < kAsciiCount + kGermanCodes.size() && !AtEnd(); ++required) {
      ReadGlyph(RequiredCode(required));
    }
    if (required < kAsciiCount) {
      throw Failure{lineCount(), "the file ends before the glyph of " +
                                     Described(RequiredCode(required)) +
                                     ": a font draws at least the characters 32 to 126 (is the "
                                     "height in the header right?)"};
    }
    while (!AtEnd()) ReadTaggedGlyph();
    font_.Finish();
  }

 private:
  // True when nothing but empty lines is left.
  bool AtEnd() const { return at_ >= inkEnd_; }
  bool hasLine() const { return at_ < text_.size(); }
  // The number of lines of the file, the last one ending with or without a line break.
  std::size_t lineCount() const {
    const auto breaks = static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n'));
    return breaks + (!text_.empty() && text_.back() != '\n' ? 1 : 0);
  }
  // The next line without its line break; the caller has checked there is one. Read as UTF-8,
  // the scan of the text says where it ends and whether it may hold a control character.
  std::string_view takeLine() {
    std::size_t end = text_.size();
    if (scan_ == nullptr) {
      const void* found = std::memchr(text_.data() + at_, '\n', text_.size() - at_);
      if (found) end = static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
    } else {
      if (next_ < scan_->lineEnds.size()) end = scan_->lineEnds[next_];
      const std::vector<std::uint32_t>& controls = scan_->controls;
      while (nextControl_ < controls.size() && controls[nextControl_] < at_) ++nextControl_;
      lineMayHoldControl_ = nextControl_ < controls.size() && controls[nextControl_] < end;
    }
    const std::string_view line = text_.substr(at_, end - at_);
    at_ = end + 1;
    ++next_;
    return line;
  }

  void ReadHeader() {
    const std::u32string header = Decoded(takeLine(), latin1_);
    const std::u32string_view line = header;
    if (!line.starts_with(U"flf2a") && !line.starts_with(U"tlf2a")) {
      throw Failure{1,
                    "not a FIGlet or TOIlet font: the first line starts with neither "
                    "'flf2a' nor 'tlf2a'"};
    }
    if (line.size() < 6) throw Failure{1, "the header is cut short: it has no hardblank"};
    font_.hardblank = line[5];
    const std::vector<std::u32string_view> words = SplitWords(line.substr(6));
    static constexpr std::array<const char*, 8> kFields = {
        "height",        "baseline",        "max length",  "old layout",
        "comment lines", "print direction", "full layout", "code tag count"};
    std::array<long, kFields.size()> values{};
    if (words.size() < 5) {
      throw Failure{1,
                    "the header is cut short: it needs at least the height, baseline, max "
                    "length, old layout and number of comment lines"};
    }
    for (std::size_t i = 0; i < std::min(words.size(), kFields.size()); ++i) {
      const std::optional<long> value = ParseNumber(words[i]);
      if (!value) {
        throw Failure{1, std::string("the header's ") + kFields[i] + " '" + ShownText(words[i]) +
                             "' is not a number"};
      }
      values[i] = *value;
    }
    if (values[0] < 1 || values[0] > static_cast<long>(kMaxFontHeight)) {
      throw Failure{1, "the height must be 1 to " + std::to_string(kMaxFontHeight)};
    }
    if (values[3] < -1 || values[3] > 63) throw Failure{1, "the old layout must be -1 to 63"};
    if (values[4] < 0) throw Failure{1, "the number of comment lines cannot be negative"};
    if (words.size() > 5 && values[5] != 0 && values[5] != 1) {
      throw Failure{1, "the print direction must be 0 (left to right) or 1 (right to left)"};
    }
    if (words.size() > 6 && (values[6] < 0 || values[6] > 32767)) {
      throw Failure{1, "the full layout must be 0 to 32767"};
    }
    font_.height = static_cast<std::size_t>(values[0]);
    font_.baseline = values[1];
    font_.maxLength = values[2];
    font_.oldLayout = values[3];
    commentLines_ = static_cast<std::size_t>(values[4]);
    font_.rightToLeft = words.size() > 5 && values[5] == 1;
    if (words.size() > 6) font_.fullLayout = values[6];
    rows_.reserve(font_.height);
    if (scan_ != nullptr) font_.ReserveRows(scan_->lineEnds.size());
  }

  void ReadComments() {
    for (std::size_t i = 0; i < commentLines_; ++i) {
      if (!hasLine()) {
        const std::size_t lines = lineCount();
        throw Failure{lines, "the header promises " + std::to_string(commentLines_) +
                                 " comment lines, but the file ends after " +
                                 std::to_string(lines - 1)};
      }
      std::string_view comment = takeLine();
      if (comment.ends_with('\r')) comment.remove_suffix(1);
      font_.comments.push_back(latin1_ ? EncodeUtf8(Decoded(comment, true)) : std::string(comment));
    }
  }

  void ReadTaggedGlyph() {
    const std::size_t number = next_ + 1;
    const std::string_view word = FirstWord(takeLine());
    const std::optional<long> code = word.empty() ? std::nullopt : ParseNumber(word);
    if (!code) {
      std::string message =
          "expected a code tag (a number such as 1040, 0x0410 or 02020) before the next glyph, "
          "not ";
      if (word.empty()) {
        message += "an empty line";
      } else {
        message.append("'").append(ShownText(Decoded(word, latin1_))).append("'");
      }
      throw Failure{number, std::move(message)};
    }
    if (*code == -1) throw Failure{number, "the code tag -1 is out of range: no glyph may use it"};
    ReadGlyph(*code);
  }

  void ReadGlyph(long code) {
    rows_.clear();
    bool usable = true;
    for (std::size_t y = 0; y < font_.height; ++y) {
      if (!hasLine()) {
        throw Failure{lineCount(), "the file ends in the glyph of " + Described(code) + ", after " +
                                       std::to_string(y) + " of its " +
                                       std::to_string(font_.height) + " rows"};
      }
      std::string_view row = takeLine();
      while (!row.empty() && IsBlankByte(row.back())) row.remove_suffix(1);
      if (row.empty()) {
        throw Failure{next_, "row " + std::to_string(y + 1) + " of the glyph of " +
                                 Described(code) +
                                 " has no endmark (is the height in the header right?)"};
      }
      row = WithoutEndmarks(row, latin1_);
      // A glyph that would print control characters is left out; the rest of the font is usable.
      if (usable && (latin1_ || lineMayHoldControl_) &&
          HoldsControl(row, latin1_, font_.hardblank)) {
        usable = false;
      }
      rows_.push_back(row);
    }
    if (usable) font_.AddGlyph(code, rows_);
  }

  FigletFont& font_;
  std::string_view text_;
  const TextScan* scan_;
  bool latin1_ = false;
  std::size_t at_ = 0;      // where the next line starts
  std::size_t next_ = 0;    // the number of lines taken
  std::size_t inkEnd_ = 0;  // after the last byte that is neither blank nor a line break
  std::size_t commentLines_ = 0;
  std::size_t nextControl_ = 0;     // in scan_->controls, the first not before the line
  bool lineMayHoldControl_ = true;  // of the line taken last, read as UTF-8
  std::vector<std::string_view> rows_;
};

FontKind KindOfSignature(std::string_view bytes) {
  return bytes.starts_with("tlf2a") ? FontKind::kToilet : FontKind::kFiglet;
}

// A .tlf file is UTF-8; a .flf file is UTF-8 when all of it reads as such, and otherwise one
// character a byte (ISO 8859-1), as the older fonts are written.
FigletFont ReadText(std::string text) {
  FigletFont font;
  font.kind = KindOfSignature(text);
  const TextScan scan = ScanUtf8Text(text);
  if (scan.bad && font.kind == FontKind::kToilet) throw Utf8Failure(text, *scan.bad);
  font.SetText(std::move(text), scan.bad.has_value());
  Reader(font, scan.bad ? nullptr : &scan).Read();
  return font;
}

}  // namespace

FontReading ReadFigletFont(std::string_view bytes) {
  FontReading reading;
  if (bytes.size() > kMaxFontFileBytes) {
    reading.error = FontError{1, "the file is larger than 8 MiB"};
    return reading;
  }
  ZipMember member;
  if (LooksLikeZip(bytes)) {
    member = ReadOnlyZipMember(bytes, kMaxUnpackedFontBytes);
    if (!member.error.empty()) {
      reading.error = FontError{1, member.error};
      return reading;
    }
    bytes = member.bytes;
  }
  if (bytes.empty()) {
    reading.error = FontError{1, "the file is empty"};
    return reading;
  }
  try {
    reading.font = ReadText(member.bytes.empty() ? std::string(bytes) : std::move(member.bytes));
  } catch (const Failure& failure) {
    reading.error = FontError{failure.line, failure.message};
  }
  return reading;
}

}  // namespace inscriber::figlet

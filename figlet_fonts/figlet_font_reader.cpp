// Reads a font file line by line: the header, the comment lines, the required characters in their
// fixed order, then the code-tagged ones, stopping at the first thing wrong.
#include <algorithm>
#include <array>
#include <charconv>
#include <climits>

#include "engine/unicode_text.h"
#include "figlet_fonts/figlet_font.h"
#include "figlet_fonts/message_text.h"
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
  if (code > 32 && code < 0x110000 && !IsShownAsCode(static_cast<char32_t>(code))) {
    text += " '" + ShownText(std::u32string(1, static_cast<char32_t>(code))) + "'";
  }
  return text;
}

std::size_t LineOfOffset(std::string_view bytes, std::size_t offset) {
  return 1 + static_cast<std::size_t>(std::count(
                 bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// Strict UTF-8 (no overlong forms, surrogates or values above U+10FFFF) into `out`; the offset of
// the first invalid sequence, or nothing. ASCII, most of a font, takes the short way.
std::optional<std::size_t> DecodeStrictUtf8(std::string_view bytes, std::u32string& out) {
  out.resize(bytes.size());
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      out[count++] = lead;
      ++i;
      continue;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || i + length > bytes.size()) return i;
    char32_t c = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0u) != 0x80u) return i;
      c = c << 6 | (next & 0x3Fu);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return i;
    out[count++] = c;
    i += length;
  }
  out.resize(count);
  return std::nullopt;
}

// A .tlf file is UTF-8; a .flf file is UTF-8 when it reads as such and otherwise one character
// per byte (ISO 8859-1), as the older fonts are written.
std::u32string DecodeFont(std::string_view bytes, FontKind kind) {
  std::u32string text;
  const std::optional<std::size_t> errorOffset = DecodeStrictUtf8(bytes, text);
  if (!errorOffset) return text;
  if (kind == FontKind::kToilet) {
    throw Failure{LineOfOffset(bytes, *errorOffset), "a TOIlet font is UTF-8 text, and byte " +
                                                         std::to_string(*errorOffset) + " is not"};
  }
  std::u32string latin1(bytes.size(), U'\0');
  std::transform(bytes.begin(), bytes.end(), latin1.begin(),
                 [](char byte) { return static_cast<char32_t>(static_cast<unsigned char>(byte)); });
  return latin1;
}

std::vector<std::u32string_view> SplitLines(std::u32string_view text) {
  std::vector<std::u32string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(U'\n', start);
    if (end == std::u32string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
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

// A number as C reads one with "%li": an optional sign, then hexadecimal after "0x", octal after a
// leading 0, decimal otherwise. Nothing for anything else or a value beyond 32 bits.
std::optional<long> ParseNumber(std::u32string_view word) {
  std::string ascii;
  for (const char32_t c : word) {
    if (c > 0x7F) return std::nullopt;
    ascii.push_back(static_cast<char>(c));
  }
  std::string_view digits = ascii;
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

bool HoldsControl(std::u32string_view row, char32_t hardblank) {
  return std::any_of(row.begin(), row.end(), [hardblank](char32_t c) {
    return c != hardblank && (c < 0x20 || (c >= 0x7F && c < 0xA0));
  });
}

class Reader {
 public:
  Reader(std::vector<std::u32string_view> lines, FontKind kind) : lines_(std::move(lines)) {
    font_.kind = kind;
    contentEnd_ = lines_.size();
    while (contentEnd_ > 0 &&
           std::all_of(lines_[contentEnd_ - 1].begin(), lines_[contentEnd_ - 1].end(), IsBlank)) {
      --contentEnd_;
    }
  }

  FigletFont read() {
    readHeader();
    readComments();
    std::size_t required = 0;
    // The German characters came later to the format, and older fonts end before them.
    for (; required < kAsciiCount + kGermanCodes.size() && !atEnd(); ++required) {
      readGlyph(RequiredCode(required));
    }
    if (required < kAsciiCount) {
      throw Failure{lines_.size(), "the file ends before the glyph of " +
                                       Described(RequiredCode(required)) +
                                       ": a font draws at least the characters 32 to 126 (is the "
                                       "height in the header right?)"};
    }
    while (!atEnd()) readTaggedGlyph();
    font_.finish();
    return std::move(font_);
  }

 private:
  // True when nothing but empty lines is left.
  bool atEnd() const { return next_ >= contentEnd_; }

  void readHeader() {
    const std::u32string_view line = lines_.empty() ? U"" : lines_[0];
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
    next_ = 1;
  }

  void readComments() {
    if (commentLines_ > lines_.size() - next_) {
      throw Failure{lines_.size(), "the header promises " + std::to_string(commentLines_) +
                                       " comment lines, but the file ends after " +
                                       std::to_string(lines_.size() - next_)};
    }
    for (std::size_t i = 0; i < commentLines_; ++i, ++next_) {
      std::u32string_view comment = lines_[next_];
      if (comment.ends_with(U'\r')) comment.remove_suffix(1);
      font_.comments.push_back(EncodeUtf8(comment));
    }
  }

  void readTaggedGlyph() {
    const std::size_t number = next_ + 1;
    const std::vector<std::u32string_view> words = SplitWords(lines_[next_]);
    const std::optional<long> code = words.empty() ? std::nullopt : ParseNumber(words[0]);
    if (!code) {
      std::string message =
          "expected a code tag (a number such as 1040, 0x0410 or 02020) before the next glyph, "
          "not ";
      if (words.empty()) {
        message += "an empty line";
      } else {
        message.append("'").append(ShownText(words[0])).append("'");
      }
      throw Failure{number, std::move(message)};
    }
    if (*code == -1) throw Failure{number, "the code tag -1 is out of range: no glyph may use it"};
    ++next_;
    readGlyph(*code);
  }

  void readGlyph(long code) {
    rows_.clear();
    bool usable = true;
    for (std::size_t y = 0; y < font_.height; ++y, ++next_) {
      if (next_ >= lines_.size()) {
        throw Failure{lines_.size(), "the file ends in the glyph of " + Described(code) +
                                         ", after " + std::to_string(y) + " of its " +
                                         std::to_string(font_.height) + " rows"};
      }
      std::u32string_view row = lines_[next_];
      while (!row.empty() && IsBlank(row.back())) row.remove_suffix(1);
      if (row.empty()) {
        throw Failure{next_ + 1, "row " + std::to_string(y + 1) + " of the glyph of " +
                                     Described(code) +
                                     " has no endmark (is the height in the header right?)"};
      }
      const char32_t endmark = row.back();
      while (!row.empty() && row.back() == endmark) row.remove_suffix(1);
      // A glyph that would print control characters is left out; the rest of the font is usable.
      if (HoldsControl(row, font_.hardblank)) usable = false;
      rows_.push_back(row);
    }
    if (usable) font_.AddGlyph(code, rows_);
  }

  std::vector<std::u32string_view> lines_;
  std::size_t next_ = 0;
  std::size_t contentEnd_ = 0;  // after the last line that is not empty
  std::size_t commentLines_ = 0;
  FigletFont font_;
  std::vector<std::u32string_view> rows_;
};

FontKind KindOfSignature(std::string_view bytes) {
  return bytes.starts_with("tlf2a") ? FontKind::kToilet : FontKind::kFiglet;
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
    const FontKind kind = KindOfSignature(bytes);
    const std::u32string text = DecodeFont(bytes, kind);
    reading.font = Reader(SplitLines(text), kind).read();
  } catch (const Failure& failure) {
    reading.error = FontError{failure.line, failure.message};
  }
  return reading;
}

}  // namespace inscriber::figlet

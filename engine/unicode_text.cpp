// Conversions between UTF-8, UTF-16 and code points.
#include "engine/unicode_text.h"

namespace inscriber {
inline namespace engine {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0u) == 0x80u;
}

// Length of the sequence a lead byte starts, and the smallest code point it may carry.
struct LeadByte {
  std::size_t length;
  char32_t minimum;
  char32_t initialBits;
};

std::optional<LeadByte> ReadLeadByte(unsigned char byte) {
  if (byte < 0x80u) return LeadByte{1, 0, byte};
  if ((byte & 0xE0u) == 0xC0u) return LeadByte{2, 0x80, byte & 0x1Fu};
  if ((byte & 0xF0u) == 0xE0u) return LeadByte{3, 0x800, byte & 0x0Fu};
  if ((byte & 0xF8u) == 0xF0u) return LeadByte{4, 0x10000, byte & 0x07u};
  return std::nullopt;
}

bool IsSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

}  // namespace

Utf8Decoding DecodeUtf8(std::string_view bytes) {
  Utf8Decoding result;
  // Every character starts with a byte that is not a continuation byte (as a signed byte, one
  // from -64 up), so their count is the room valid text needs; the characters are then written in
  // place rather than appended.
  std::size_t starts = 0;
  for (const char byte : bytes) starts += static_cast<signed char>(byte) >= -64 ? 1 : 0;
  result.text.resize(starts);
  char32_t* const text = result.text.data();
  char32_t* out = text;
  const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = begin + bytes.size();
  const unsigned char* in = begin;
  while (in < end) {
    // ASCII and the two-byte forms (Latin, Cyrillic) hold no overlong form or surrogate to check.
    const unsigned char first = *in;
    if (first < 0x80) {
      *out++ = first;
      ++in;
      continue;
    }
    if (first >= 0xC2 && first < 0xE0 && end - in > 1 && IsContinuation(in[1])) {
      *out++ = (char32_t{first} & 0x1Fu) << 6 | (in[1] & 0x3Fu);
      in += 2;
      continue;
    }
    const auto lead = ReadLeadByte(first);
    bool valid = lead && static_cast<std::size_t>(end - in) >= lead->length;
    char32_t character = valid ? lead->initialBits : 0;
    for (std::size_t k = 1; valid && k < lead->length; ++k) {
      valid = IsContinuation(in[k]);
      character = (character << 6) | (in[k] & 0x3Fu);
    }
    if (!valid || character < lead->minimum || character > 0x10FFFF || IsSurrogate(character)) {
      // What was decoded before the first invalid sequence is kept.
      result.errorOffset = static_cast<std::size_t>(in - begin);
      break;
    }
    *out++ = character;
    in += lead->length;
  }
  result.text.resize(static_cast<std::size_t>(out - text));
  return result;
}

std::u32string DecodeUtf16(std::u16string_view text) {
  std::u32string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      result.push_back(0x10000 + ((char32_t{unit} - 0xD800) << 10) + (text[i + 1] - 0xDC00u));
      ++i;
    } else {
      result.push_back(unit);
    }
  }
  return result;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) AppendUtf8(out, c);
  return out;
}

void AppendUtf16Le(std::string& out, std::string_view utf8) {
  // Each UTF-8 byte gives at most two bytes of UTF-16: size once, then write through a pointer.
  const std::size_t start = out.size();
  out.resize(start + 2 * utf8.size());
  char* write = out.data() + start;
  const auto appendUnit = [&write](char32_t unit) {
    *write++ = static_cast<char>(unit & 0xFF);
    *write++ = static_cast<char>((unit >> 8) & 0xFF);
  };
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80u) {  // the common case: ASCII row text and markup
      *write++ = static_cast<char>(byte);
      *write++ = '\0';
      ++i;
      continue;
    }
    const auto lead = ReadLeadByte(byte);
    const std::size_t length = lead ? lead->length : 1;
    char32_t c = lead ? lead->initialBits : 0xFFFD;
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    }
    if (c >= 0x10000) {
      appendUnit(0xD800 + ((c - 0x10000) >> 10));
      appendUnit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      appendUnit(c);
    }
    i += length;
  }
  out.resize(static_cast<std::size_t>(write - out.data()));
}

std::size_t Utf16Length(std::string_view utf8) {
  // Every byte but a continuation byte starts a character; a four-byte one is a surrogate pair.
  std::size_t units = 0;
  for (const char byte : utf8) {
    const auto value = static_cast<unsigned char>(byte);
    if ((value & 0xC0u) != 0x80u) units += value >= 0xF0u ? 2 : 1;
  }
  return units;
}

}  // namespace engine
}  // namespace inscriber

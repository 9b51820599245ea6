// Fuzz target: raw bytes as a word, through strict UTF-8 decoding (or UTF-16 as typed into the
// window), admission, both renderers and their measures, the page and the clipboard text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/styles.h"
#include "engine/unicode_text.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/inscription_checks.h"
#include "tests/fuzz/measure_checks.h"
#include "tests/fuzz/page_checks.h"
#include "tests/fuzz/utf_oracle.h"

namespace {

using namespace inscriber;
using namespace inscriber::fuzz;

// Strict decoding accepts exactly the well-formed sequences, stops at the first ill-formed one and
// gives back the bytes it accepted when encoded again.
void CheckUtf8Decoding(std::string_view bytes, const Utf8Decoding& decoding) {
  std::size_t offset = 0;
  while (offset < bytes.size()) {
    const auto length = ValidSequenceLength(bytes, offset);
    if (!length) break;
    offset += *length;
  }
  if (offset == bytes.size()) {
    FUZZ_REQUIRE(!decoding.errorOffset.has_value());
    FUZZ_REQUIRE(EncodeUtf8(decoding.text) == bytes);
  } else {
    FUZZ_REQUIRE(decoding.errorOffset == offset);
  }
}

// Typed text keeps every unit: a surrogate without its partner stays as its own value.
void CheckUtf16Decoding(std::string_view bytes, const std::u32string& decoded) {
  const std::u32string expected = DecodeUtf16LeBytes(bytes);
  FUZZ_REQUIRE(decoded == expected);
  std::u16string units;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                          (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  }
  FUZZ_REQUIRE(EncodeUtf16(decoded) == units);
}

void CheckStyle(const Style& style, bool isStandard, std::u32string_view word) {
  const AdmittedWord admitted = AdmitLetters(word, style.admits);
  CheckAdmission(word, isStandard, admitted);
  if (admitted.text.empty()) {
    bool refused = false;
    try {
      RenderWord(style, word);
    } catch (const RenderError& error) {
      refused = std::string_view(error.what()) == kRangeCheckError;
    }
    FUZZ_REQUIRE(refused);
    return;
  }
  const RenderedWord rendered = RenderWord(style, word);
  FUZZ_REQUIRE(rendered.cleaned.text == admitted.text);
  if (isStandard) {
    CheckStandardRows(LetterCodesOf(admitted.text), rendered.inscription);
  } else {
    CheckOldStyleRows(LetterCodesOf(admitted.text), rendered.inscription);
  }
  CheckRowsMeasure(style, admitted);
  CheckPage(EncodeUtf8(admitted.text), rendered.inscription.pageRows);
  CheckClipboard(rendered.inscription.ClipboardLines());
}

void CheckWord(std::u32string_view word) {
  CheckStyle(Styles()[0], true, word);
  CheckStyle(Styles()[1], false, word);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Utf8Decoding decoding = DecodeUtf8(bytes);
  CheckUtf8Decoding(bytes, decoding);
  if (!decoding.errorOffset) CheckWord(decoding.text);

  std::u16string units;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  }
  const std::u32string typed = DecodeUtf16(units);
  CheckUtf16Decoding(bytes, typed);
  CheckWord(typed);
  return 0;
}

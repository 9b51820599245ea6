// Holds a style's measure of a word against the rows of its render.
#include "tests/fuzz/measure_checks.h"

#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/utf_oracle.h"

namespace inscriber::fuzz {

void CheckRowsMeasure(const Style& style, const AdmittedWord& word) {
  const RowsMeasure measure = MeasureRows(style, word);
  RowsMeasure rendered;
  RenderRows(style, word, {}, [&rendered](std::string_view page, std::string_view clipboard) {
    ++rendered.rowCount;
    rendered.pageUnits += EncodeUtf16(DecodeValidUtf8(page)).size();
    rendered.clipboardUnits += EncodeUtf16(DecodeValidUtf8(clipboard)).size();
  });
  FUZZ_REQUIRE(measure.rowCount == rendered.rowCount);
  FUZZ_REQUIRE(measure.pageUnits == rendered.pageUnits);
  FUZZ_REQUIRE(measure.clipboardUnits == rendered.clipboardUnits);
}

}  // namespace inscriber::fuzz

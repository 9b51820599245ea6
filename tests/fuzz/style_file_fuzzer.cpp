// Fuzz target: raw bytes as a style file, through the reader, the building of its style and a
// render of its own characters in cells or outline, measured before it is made; never a crash, and
// a reading is a style or one error on a line of the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "catalog/style_catalog.h"
#include "engine/html_text.h"
#include "engine/style_file.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/measure_checks.h"

namespace {

using namespace inscriber;

void CheckReading(std::string_view bytes, const StyleFileReading& reading) {
  FUZZ_REQUIRE(reading.style.has_value() != reading.error.has_value());
  if (reading.error) {
    const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    FUZZ_REQUIRE(reading.error->line >= 1 && reading.error->line <= lines + 1);
    FUZZ_REQUIRE(!reading.error->message.empty());
    return;
  }
  const StyleFile& style = *reading.style;
  FUZZ_REQUIRE(style.height >= 1 && style.height <= kMaxGlyphHeight);
  FUZZ_REQUIRE(!style.glyphs.empty());
  std::set<char32_t> drawn;
  for (const StyleGlyph& glyph : style.glyphs) {
    FUZZ_REQUIRE(glyph.rows.size() == style.height);
    for (const char32_t character : glyph.characters) FUZZ_REQUIRE(drawn.insert(character).second);
    if (style.draw == DrawMode::kText) continue;
    for (const std::string& row : glyph.rows) {
      FUZZ_REQUIRE(row.size() == glyph.rows.front().size());
      FUZZ_REQUIRE(row.find_first_not_of("#.") == std::string::npos);
    }
  }
}

// A render of every character the style draws: the rows reach the sink, each page row is its
// clipboard row written for the page, and no row is empty.
void CheckRender(const Style& style, const StyleFile& file) {
  std::u32string word;
  for (const StyleGlyph& glyph : file.glyphs) word += glyph.characters;
  const AdmittedWord admitted = AdmitLetters(word, style.admits);
  FUZZ_REQUIRE(admitted.text == word);
  RenderRows(style, admitted, {}, [](std::string_view page, std::string_view clipboard) {
    FUZZ_REQUIRE(!clipboard.empty());
    FUZZ_REQUIRE(page == clipboard || page == RowEscaped(clipboard));
  });
  fuzz::CheckRowsMeasure(style, admitted);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const StyleFileReading reading = ReadStyleFile(bytes);
  CheckReading(bytes, reading);
  const StyleBuilding building = BuildStyle(bytes);
  FUZZ_REQUIRE(building.style.has_value() != building.error.has_value());
  if (building.style) CheckRender(*building.style, *reading.style);
  return 0;
}

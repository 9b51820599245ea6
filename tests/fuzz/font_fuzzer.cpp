// Fuzz target: raw bytes as a FIGlet or TOIlet font (plain or zipped), through the reader, the
// style made of it and a render of a word of its own characters in every layout; never a crash,
// a reading is a font or one error on a line of the file, and a message holds no control
// character.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/html_text.h"
#include "figlet_fonts/figlet_font.h"
#include "figlet_fonts/font_styles.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using namespace inscriber;
using namespace inscriber::figlet;

void CheckReading(std::string_view bytes, const FontReading& reading) {
  FUZZ_REQUIRE(reading.font.has_value() != reading.error.has_value());
  if (reading.error) {
    // A packed font's lines are those of what it unpacks to, which may be more.
    FUZZ_REQUIRE(reading.error->line >= 1);
    FUZZ_REQUIRE(!reading.error->message.empty());
    FUZZ_REQUIRE(std::none_of(reading.error->message.begin(), reading.error->message.end(),
                              [](char c) { return static_cast<unsigned char>(c) < 0x20; }));
    if (bytes.size() < 4 || bytes.substr(0, 2) != "PK") {
      const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
      FUZZ_REQUIRE(reading.error->line <= lines + 1);
    }
    return;
  }
  const FigletFont& font = *reading.font;
  FUZZ_REQUIRE(font.height >= 1 && font.height <= kMaxFontHeight);
  for (std::size_t i = 1; i < font.Codes().size(); ++i) {
    FUZZ_REQUIRE(font.Codes()[i - 1].first < font.Codes()[i].first);
  }
}

// The first characters the font draws, rendered in its own layout and each override.
void CheckRender(const Style& style, const FigletFont& font) {
  std::u32string word;
  for (const auto& [code, glyph] : font.Codes()) {
    if (code >= 0 && code < 0x110000 && style.admits(static_cast<char32_t>(code))) {
      word.push_back(static_cast<char32_t>(code));
    }
    if (word.size() >= 24) break;
  }
  if (word.empty()) return;
  const AdmittedWord admitted = AdmitLetters(word, style.admits);
  FUZZ_REQUIRE(admitted.text == word);
  for (const auto layout : {LayoutOverride::kFull, LayoutOverride::kFit, LayoutOverride::kSmush}) {
    const Style laidOut = WithLayout(style, layout);
    std::size_t rows = 0;
    RenderRows(laidOut, admitted, {}, [&rows](std::string_view page, std::string_view clipboard) {
      FUZZ_REQUIRE(!clipboard.empty() && clipboard.back() != ' ');
      FUZZ_REQUIRE(page == clipboard || page == RowEscaped(clipboard));
      ++rows;
    });
    FUZZ_REQUIRE(rows <= font.height);
    FUZZ_REQUIRE(MeasureRows(laidOut, admitted).rowCount == rows);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const FontReading reading = ReadFigletFont(bytes);
  CheckReading(bytes, reading);
  const StyleBuilding building = BuildFontStyle(bytes, "fuzzed.flf");
  FUZZ_REQUIRE(building.style.has_value() == reading.font.has_value());
  if (building.style) CheckRender(*building.style, *reading.font);
  return 0;
}

// FIGlet and TOIlet fonts: reading the largest font of Debian's figlet and toilet packages (a
// zipped .tlf, unpacked on the way), and rendering a long word with imported fonts against the
// built-in Standard style, per output byte. Needs figlet and toilet-fonts installed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/sample_words.h"
#include "bench/style_render_bench.h"
#include "catalog/styles.h"
#include "figlet_fonts/figlet_font.h"
#include "figlet_fonts/font_styles.h"

namespace {

using inscriber::Style;

const std::filesystem::path kFontFolder = "/usr/share/figlet";

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// bigmono12.tlf: 96 KB packed, 1.1 MB of text and 2,991 glyphs of 19 rows once unpacked.
void ReadLargestFont(benchmark::State& state) {
  const std::string bytes = FileBytes(kFontFolder / "bigmono12.tlf");
  if (bytes.empty()) return state.SkipWithError("no /usr/share/figlet/bigmono12.tlf");
  for (auto _ : state) {
    const inscriber::figlet::FontReading reading = inscriber::figlet::ReadFigletFont(bytes);
    if (!reading.font) return state.SkipWithError(reading.error->message.c_str());
    benchmark::DoNotOptimize(reading.font->GlyphCount());
  }
}
BENCHMARK(ReadLargestFont)->Unit(benchmark::kMillisecond);

void RenderStandard(benchmark::State& state) {
  inscriber::bench::RenderSampleWord(state, *inscriber::FindStyle("standard"));
}
BENCHMARK(RenderStandard)->Unit(benchmark::kMillisecond);

// Fonts that draw Russian letters: fitted (banner.flf), full width and zipped (mono12.tlf), and
// full width with a one-character glyph (mnemonic.flf).
void RenderFont(benchmark::State& state, const char* file) {
  const std::filesystem::path path = kFontFolder / file;
  const inscriber::StyleBuilding building =
      inscriber::figlet::BuildFontStyle(FileBytes(path), path);
  if (!building.style) return state.SkipWithError(("cannot read " + path.string()).c_str());
  inscriber::bench::RenderSampleWord(state, *building.style);
}
BENCHMARK_CAPTURE(RenderFont, banner, "banner.flf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderFont, mono12, "mono12.tlf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderFont, mnemonic, "mnemonic.flf")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

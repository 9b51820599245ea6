// FIGlet fonts laid out three ways over the benchmarks' 100,000-letter word: banner.flf (a font
// that draws Russian) at full width, fitted and smushed, against the built-in Standard style, per
// output byte; and reading the largest .flf and .tlf of Debian's figlet and toilet packages.
// Needs figlet and toilet-fonts installed.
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
using inscriber::figlet::LayoutOverride;

const std::filesystem::path kFontFolder = "/usr/share/figlet";

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// mnemonic.flf (83 KB) is the largest .flf, bigmono12.tlf (96 KB packed, 1.1 MB unpacked) the
// largest .tlf and the largest font of the two packages.
void ReadFont(benchmark::State& state, const char* file) {
  const std::string bytes = FileBytes(kFontFolder / file);
  if (bytes.empty()) return state.SkipWithError("font not installed");
  for (auto _ : state) {
    const inscriber::figlet::FontReading reading = inscriber::figlet::ReadFigletFont(bytes);
    if (!reading.font) return state.SkipWithError(reading.error->message.c_str());
    benchmark::DoNotOptimize(reading.font->GlyphCount());
  }
}
BENCHMARK_CAPTURE(ReadFont, mnemonic_flf, "mnemonic.flf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadFont, bigmono12_tlf, "bigmono12.tlf")->Unit(benchmark::kMillisecond);

void LayoutStandard(benchmark::State& state) {
  inscriber::bench::RenderSampleWord(state, *inscriber::FindStyle("standard"));
}
BENCHMARK(LayoutStandard)->Unit(benchmark::kMillisecond);

void LayoutBanner(benchmark::State& state, LayoutOverride layout) {
  const std::filesystem::path path = kFontFolder / "banner.flf";
  const inscriber::StyleBuilding building =
      inscriber::figlet::BuildFontStyle(FileBytes(path), path);
  if (!building.style) return state.SkipWithError("cannot read banner.flf");
  inscriber::bench::RenderSampleWord(state, inscriber::figlet::WithLayout(*building.style, layout));
}
BENCHMARK_CAPTURE(LayoutBanner, full, LayoutOverride::kFull)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayoutBanner, fit, LayoutOverride::kFit)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayoutBanner, smush, LayoutOverride::kSmush)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

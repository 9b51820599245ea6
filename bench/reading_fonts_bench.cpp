// The cost of judging an inscription's shape against the render itself, over a word of 100,000
// letters: the rows alone, the rows measured in one reading font as they are made, and what
// inscribe adds to a render (a user style's warning, or --fit: the word's first 100 letters in
// every reading font).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/sample_words.h"
#include "reading_fonts/ink_fit.h"
#include "reading_fonts/style_shape.h"

namespace {

using inscriber::Style;

constexpr std::size_t kLetters = 100'000;
constexpr std::size_t kJudgedLetters = 100;

const Style& Named(const char* name) {
  return *inscriber::FindStyle(name);
}

void RenderRowsOnly(benchmark::State& state, const char* styleName) {
  const Style& style = Named(styleName);
  const auto cleaned =
      inscriber::AdmitLetters(inscriber::bench::SampleWord(kLetters), style.admits);
  for (auto _ : state) {
    std::size_t bytes = 0;
    inscriber::RenderRows(style, cleaned, {},
                          [&](std::string_view, std::string_view row) { bytes += row.size(); });
    benchmark::DoNotOptimize(bytes);
  }
}

void DriftOfTheWholeWord(benchmark::State& state, const char* styleName) {
  const Style& style = Named(styleName);
  const std::u32string word = inscriber::bench::SampleWord(kLetters);
  const auto& font = *inscriber::reading::FindReadingFont("roboto-13");
  for (auto _ : state) {
    benchmark::DoNotOptimize(inscriber::reading::StyleDrift(style, font, word).cells);
  }
}

void WarningAsInscribeJudgesIt(benchmark::State& state, const char* styleName) {
  const Style& style = Named(styleName);
  const std::u32string word = inscriber::bench::SampleWord(kLetters).substr(0, kJudgedLetters);
  for (auto _ : state) {
    benchmark::DoNotOptimize(inscriber::reading::StyleDrifts(style, word).size());
  }
}

void FitAsInscribeMakesIt(benchmark::State& state, const char* styleName) {
  const Style& style = Named(styleName);
  const std::u32string word = inscriber::bench::SampleWord(kLetters).substr(0, kJudgedLetters);
  const auto& font = *inscriber::reading::FindReadingFont("roboto-13");
  for (auto _ : state) {
    benchmark::DoNotOptimize(inscriber::reading::FitCells(style, font, word).ink.size());
  }
}

}  // namespace

BENCHMARK_CAPTURE(RenderRowsOnly, standard, "standard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DriftOfTheWholeWord, standard, "standard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WarningAsInscribeJudgesIt, standard, "standard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FitAsInscribeMakesIt, standard, "standard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderRowsOnly, neat, "neat")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DriftOfTheWholeWord, neat, "neat")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

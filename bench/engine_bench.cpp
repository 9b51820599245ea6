// Engine and page benchmarks: both styles over growing words, and every built-in style over a word
// of 100,000 letters, with letters and bytes per second (the time per output byte of every style
// is held against the Standard style's).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

#include "app/preview_page.h"
#include "bench/sample_words.h"
#include "catalog/styles.h"
#include "engine/unicode_text.h"

namespace {

using inscriber::RenderedWord;
using inscriber::Style;
using inscriber::bench::SampleWord;
using inscriber::bench::TotalBytes;

// One timed step over a word rendered beforehand; returns the bytes it produced.
using Step = std::function<std::size_t(const Style&, const std::u32string&, const RenderedWord&)>;

std::size_t RenderStep(const Style& style, const std::u32string& word, const RenderedWord&) {
  const RenderedWord rendered = inscriber::RenderWord(style, word);
  benchmark::DoNotOptimize(rendered.inscription.pageRows.data());
  const auto& inscription = rendered.inscription;
  return TotalBytes(inscription.pageRows) +
         (inscription.characterRows ? TotalBytes(*inscription.characterRows) : 0);
}

std::size_t PageBytesStep(const Style&, const std::u32string&, const RenderedWord& rendered) {
  const std::string bytes = inscriber::PreviewPageBytes(
      inscriber::EncodeUtf8(rendered.cleaned.text), rendered.inscription.pageRows);
  benchmark::DoNotOptimize(bytes.data());
  return bytes.size();
}

std::size_t ClipboardStep(const Style&, const std::u32string&, const RenderedWord& rendered) {
  const std::string text = inscriber::ClipboardText(rendered.inscription.ClipboardLines());
  benchmark::DoNotOptimize(text.data());
  return text.size();
}

void RunStep(benchmark::State& state, const Style& style, const Step& step) {
  const auto length = static_cast<std::size_t>(state.range(0));
  const std::u32string word = SampleWord(length);
  const RenderedWord rendered = inscriber::RenderWord(style, word);
  std::size_t bytes = 0;
  for (auto _ : state) bytes = step(style, word, rendered);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
  state.counters["output_bytes"] = static_cast<double>(bytes);
  state.SetComplexityN(state.range(0));
}

void Register(const std::string& stepName, const Step& step) {
  for (const Style& style : inscriber::Styles()) {
    const std::string name = stepName + "/" + std::string(style.name);
    auto* family = benchmark::RegisterBenchmark(
        name.c_str(), [&style, step](benchmark::State& state) { RunStep(state, style, step); });
    for (const std::size_t length : inscriber::bench::kWordLengths) {
      family->Arg(static_cast<std::int64_t>(length));
    }
    family->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
  }
}

// Every built-in style, the Standard style first, rendering one long word: bytes_per_second is the
// figure a style's speed is held to.
void RegisterEveryStyle() {
  constexpr std::int64_t kLetters = 100'000;
  for (const Style& style : inscriber::BuiltInStyles()) {
    const std::string name = "RenderEveryStyle/" + style.name;
    benchmark::RegisterBenchmark(
        name.c_str(), [&style](benchmark::State& state) { RunStep(state, style, RenderStep); })
        ->Arg(kLetters)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Register("Render", RenderStep);
  Register("PageBytes", PageBytesStep);
  Register("ClipboardText", ClipboardStep);
  RegisterEveryStyle();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

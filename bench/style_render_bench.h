// The benchmark body both font benchmarks share: a 100,000-character sample word rendered in one
// style, counted in bytes of page rows so that styles compare per output byte.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/sample_words.h"
#include "catalog/styles.h"

namespace inscriber::bench {

inline void RenderSampleWord(benchmark::State& state, const Style& style) {
  const std::u32string word = SampleWord(100'000);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const RenderedWord rendered = RenderWord(style, word);
    benchmark::DoNotOptimize(rendered.inscription.pageRows.data());
    bytes += TotalBytes(rendered.inscription.pageRows);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

}  // namespace inscriber::bench

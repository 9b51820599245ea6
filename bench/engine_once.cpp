// Runs one engine step once on a sample word, for instruction counts under callgrind:
// engine_once render|page|clipboard standard|old LETTERS; only MeasuredRun is to be collected.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/preview_page.h"
#include "bench/sample_words.h"
#include "catalog/styles.h"
#include "engine/unicode_text.h"

namespace {

using inscriber::RenderedWord;
using inscriber::Style;

std::size_t RunStep(std::string_view step, const Style& style, const std::u32string& word,
                    const RenderedWord& rendered) {
  if (step == "render") {
    return inscriber::RenderWord(style, word).inscription.pageRows.size();
  }
  if (step == "page") {
    return inscriber::PreviewPageBytes(inscriber::EncodeUtf8(rendered.cleaned.text),
                                       rendered.inscription.pageRows)
        .size();
  }
  return inscriber::ClipboardText(rendered.inscription.ClipboardLines()).size();
}

// The one call callgrind counts (--toggle-collect=*MeasuredRun*); fonts are built before it.
[[gnu::noinline]] std::size_t MeasuredRun(std::string_view step, const Style& style,
                                          const std::u32string& word,
                                          const RenderedWord& rendered) {
  return RunStep(step, style, word, rendered);
}

}  // namespace

int main(int argc, char** argv) {
  const Style* style = argc == 4 ? inscriber::FindStyle(argv[2]) : nullptr;
  const std::string_view step = argc == 4 ? argv[1] : "";
  if (style == nullptr || (step != "render" && step != "page" && step != "clipboard")) {
    std::fputs("usage: engine_once render|page|clipboard standard|old LETTERS\n", stderr);
    return 2;
  }
  const std::u32string word = inscriber::bench::SampleWord(std::strtoul(argv[3], nullptr, 10));
  const RenderedWord rendered = inscriber::RenderWord(*style, word);
  RunStep(step, *style, inscriber::bench::SampleWord(10), rendered);  // warms the fonts up
  std::printf("%zu\n", MeasuredRun(step, *style, word, rendered));
  return 0;
}

// Fuzz target: any title and rows through the page builder, the page's byte form and the
// clipboard text. The first line of the input is the title, each further line a row.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/preview_page.h"
#include "engine/unicode_text.h"
#include "tests/fuzz/page_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace inscriber;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = bytes.find('\n', start);
    lines.emplace_back(bytes.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const std::string title = lines.front();
  const std::vector<std::string> rows(lines.begin() + 1, lines.end());

  if (DecodeUtf8(bytes).errorOffset) {
    // Not valid text: the page is not defined for it, but building it must stay in bounds.
    static_cast<void>(PreviewPageBytes(title, rows));
    return 0;
  }
  fuzz::CheckPage(title, rows);
  fuzz::CheckClipboard(rows);
  fuzz::CheckClipboard(lines);
  return 0;
}

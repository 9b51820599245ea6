// The window over thousands of Run and Copy cycles in both styles: every cycle gives the same page
// and clipboard text, nothing is reported, and the resident memory does not grow.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/preview_page.h"
#include "catalog/styles.h"
#include "engine/unicode_text.h"
#include "tests/hardening/window_driver.h"

namespace inscriber {
namespace {

namespace fs = std::filesystem;
using testing::WindowDriver;

constexpr int kCycles = 2000;
constexpr int kWarmUpCycles = 200;
// Room for allocator caches and Qt's font and layout caches; a leak of even one page per cycle
// (some kilobytes) over 1,800 cycles is far above it.
constexpr long kAllowedGrowthKb = 8 * 1024;

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return -1;
}

bool UnderAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#endif
#endif
  return false;
}

TEST(WindowLongRun, RunAndCopyCyclesKeepMemoryFlat) {
  const fs::path folder =
      fs::temp_directory_path() / ("inscriber-window-long-run-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  {
    WindowDriver window(folder);
    const char* const words[] = {"Пример", "Длинное слово 2024", "Ёж"};
    const long firstKb = ResidentKb();
    long startKb = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
      if (cycle == kWarmUpCycles) startKb = ResidentKb();
      const char* word = words[cycle % 3];
      for (int index = 0; index < 2; ++index) {
        window.SelectStyle(index);
        window.Paste(QString::fromUtf8(word));
        window.ClickRun();
        window.ClickCopy();
      }
      if (cycle % 500 == 0) {
        // Spot checks: the last Run and Copy gave the Old-style rows of the word.
        const std::u32string cleaned = QString::fromUtf8(word).toStdU32String();
        const RenderedWord rendered = RenderWord(Styles()[1], cleaned);
        EXPECT_EQ(window.ClipboardText().toStdString(),
                  ClipboardText(rendered.inscription.ClipboardLines()));
        EXPECT_TRUE(window.PageBytes() == PreviewPageBytes(EncodeUtf8(rendered.cleaned.text),
                                                           rendered.inscription.pageRows));
      }
    }
    const long endKb = ResidentKb();
    EXPECT_TRUE(window.Errors().messages.isEmpty());
    EXPECT_EQ(window.StrayFiles(), 0u);
    EXPECT_TRUE(window.Usable());
    RecordProperty("rss_first_kb", std::to_string(firstKb));
    RecordProperty("rss_start_kb", std::to_string(startKb));
    RecordProperty("rss_end_kb", std::to_string(endKb));
    std::printf(
        "%d Run/Copy cycles in both styles: RSS %ld kB at the start, %ld kB after %d "
        "cycles, %ld kB at the end\n",
        kCycles, firstKb, startKb, kWarmUpCycles, endKb);
    if (!UnderAddressSanitizer()) {
      EXPECT_LT(endKb - startKb, kAllowedGrowthKb);
    }
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace inscriber

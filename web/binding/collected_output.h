// A page view and a clipboard that keep what the window's session shows and copies, for a caller
// that collects it afterwards instead of drawing it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/result_handover.h"

namespace inscriber::web {

// Keeps the page the session last showed, read back from the saved file.
class CollectedPageView : public inscriber::PageView {
 public:
  void ShowPage(const std::filesystem::path& page, inscriber::PageLettering) override {
    std::string bytes;
    if (std::FILE* file = std::fopen(page.c_str(), "rb")) {
      char block[4096];
      std::size_t count = 0;
      while ((count = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, count);
      std::fclose(file);
    }
    shown = std::move(bytes);
  }
  std::optional<std::string> shown;
};

// Keeps the text the session last put on the clipboard.
class CollectedClipboard : public inscriber::ClipboardSink {
 public:
  void PutText(std::string_view text) override { copied.emplace(text); }
  std::optional<std::string> copied;
};

}  // namespace inscriber::web
